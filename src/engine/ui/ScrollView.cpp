/*
 * Moves the content along one axis, driven by one source at a time: a drag, a wheel target or the
 * leftover velocity. Drag events set the position directly and measure the velocity, and once the
 * drag is over OnFrame glides on with it. The wheel sets a target instead, which OnFrame
 * approaches. Every move ends in Place, which raises onScrolled only if the offset changed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float WheelStep = 170.0f;
// How much of a drag beyond an end the content follows at first.
constexpr float Give = 0.55f;

// Rates of exponential decay, per second.
constexpr float GlideFriction = 2.4f;
constexpr float OverrunFriction = 30.0f;
constexpr float SpringRate = 13.0f;
constexpr float WheelRate = 18.0f;
constexpr float VelocitySmoothing = 22.0f;

constexpr float RestingSpeed = 12.0f;
constexpr float RestingDistance = 0.5f;

// Being exponential, the share left after two short frames equals that after one frame of their
// total length, so motion does not depend on the frame rate.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

float Approach(float from, float to, float rate, float seconds) {
    const float gap = (from - to) * Remaining(rate, seconds);
    // The snap makes the result exactly equal to the target, which OnFrame relies on to end a
    // wheel movement.
    return std::abs(gap) < RestingDistance ? to : to + gap;
}

// Follows a pull less and less, and never by more than the view is long.
float Resist(float pull, float viewLength) {
    // In a view 1000 long, a pull of 100 moves the content 52 and a pull of 1000 moves it 355. The
    // sign of the pull is kept.
    return pull * Give * viewLength / (std::abs(pull) * Give + viewLength);
}

} // namespace

float ScrollView::Offset() const {
    return Forward(content->GetTransform().Position());
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = content->GetTransform().Size() - viewport->GetTransform().Size();
    return std::max(Along(axis, excess), 0.0f);
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    // Further OnDrag calls of the dropped drag are ignored until a new one starts.
    _drag.reset();
    Place(WithinEnds(offset));
}

void ScrollView::ScrollToEnd() {
    SetOffset(MaxOffset());
}

void ScrollView::StopMovement() {
    _velocity = 0.0f;
    _wheelTarget.reset();
}

void ScrollView::OnDisabled() {
    if (content && viewport) {
        // Setting the current offset again ends all movement and brings content that was pulled
        // past an end back inside.
        SetOffset(Offset());
    }
}

void ScrollView::OnFrame() {
    if (_drag) {
        return;
    }
    if (!_wheelTarget) {
        Glide(Time::RealDelta());
        return;
    }
    // Clamped anew because the content may have changed size since the wheel turned.
    const float target = WithinEnds(*_wheelTarget);
    const float offset = Approach(Offset(), target, WheelRate, Time::RealDelta());
    if (offset == target) {
        _wheelTarget.reset();
    }
    Place(offset);
}

void ScrollView::OnDragStarted(const Pointer& pointer) {
    const float point = Forward(ScreenToLocal(viewport->GetTransform(), pointer.position));
    // A second pointer's drag replaces the first, whose later calls no longer match the id.
    _drag = Drag{pointer.id, Offset(), point};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!_drag || _drag->pointerId != pointer.id) {
        return;
    }
    const Transform& view = viewport->GetTransform();
    const float point = Forward(ScreenToLocal(view, pointer.position));
    const float wanted = _drag->startOffset + point - _drag->startPoint;
    const float allowed = WithinEnds(wanted);
    const float offset = allowed + Resist(wanted - allowed, Along(axis, view.Size()));

    if (const float seconds = Time::RealDelta(); seconds > 0.0f) {
        // Measured before Place, while Offset() is still the old one. At 60 frames a second the
        // old velocity keeps about 69 percent of the weight, so holding still before letting go
        // fades the flick.
        _velocity =
            Lerp((offset - Offset()) / seconds, _velocity, Remaining(VelocitySmoothing, seconds));
    }
    Place(offset);
}

void ScrollView::OnDragEnded(const Pointer& pointer) {
    if (_drag && _drag->pointerId == pointer.id) {
        _drag.reset();
    }
}

void ScrollView::OnWheel(Vec2 notches) {
    _velocity = 0.0f;
    // Notches add up on a pending target: two of -1 from offset 0 aim at 340, if the content is
    // long enough.
    _wheelTarget = WithinEnds(_wheelTarget.value_or(Offset()) - notches.y * WheelStep);
}

float ScrollView::Forward(Vec2 offset) const {
    // Scrolling forward moves the content up, which raises y, or left, which lowers x.
    return axis == Axis::Vertical ? offset.y : -offset.x;
}

float ScrollView::WithinEnds(float offset) const {
    return std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::Glide(float seconds) {
    float offset = Offset() + _velocity * seconds;
    const float allowed = WithinEnds(offset);
    const bool isOverrunning = offset != allowed;
    if (isOverrunning) {
        offset = Approach(offset, allowed, SpringRate, seconds);
    }
    // Past an end the speed dies much faster, so that the spring wins. Within the ends, a flick at
    // 1200 units a second glides roughly 500 units.
    _velocity *= Remaining(isOverrunning ? OverrunFriction : GlideFriction, seconds);
    if (std::abs(_velocity) < RestingSpeed) {
        _velocity = 0.0f;
    }
    Place(offset);
}

void ScrollView::Place(float offset) {
    if (offset == Offset()) {
        return;
    }
    if (axis == Axis::Vertical) {
        content->GetTransform().SetY(offset);
    } else {
        content->GetTransform().SetX(-offset);
    }
    onScrolled.Raise();
}

} // namespace engine
