/*
 * Simulates a damped spring whose offset enlarges a target. Punch only adds velocity; Step turns
 * it into offset and writes the scale, always from the rest scale that Attach took.
 */
#include "core/visuals/PunchSpring.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace {

// A spring that is nearer to rest than this is at rest.
constexpr float Stillness = 0.0001f;
// A punch may always be fast enough to reach its full size within one frame.
constexpr float FramesPerSecond = 60.0f;

} // namespace

void PunchSpring::Attach(engine::Object* target, const PunchTuning& tuning) {
    _target = target;
    _tuning = tuning;
    _restScale = target ? target->GetTransform().Scale() : engine::Vec2{1.0f, 1.0f};
    Rest();
}

void PunchSpring::Punch() {
    // An intensity of 0.1 allows a velocity of 6, which covers 0.1 in a sixtieth of a second.
    const float limit = std::max(_tuning.tapForce, FramesPerSecond * _tuning.intensity);
    _velocity = std::clamp(_velocity + _tuning.tapForce, -limit, limit);
}

void PunchSpring::Step(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    const bool isMoving = std::abs(_offset) >= Stillness || std::abs(_velocity) >= Stillness;
    if (_tuning.intensity <= 0.0f || !isMoving) {
        Rest();
        return;
    }

    // The offset uses the velocity just updated, which keeps the spring steadier than the old one
    // would.
    _velocity += seconds * (-_tuning.damping * _velocity - _tuning.stiffness * _offset);
    _offset += seconds * _velocity;
    // At either end only the outward velocity is dropped, so the target can still return but never
    // shrinks below its rest.
    if (_offset >= _tuning.intensity) {
        _offset = _tuning.intensity;
        _velocity = std::min(_velocity, 0.0f);
    } else if (_offset <= 0.0f) {
        _offset = 0.0f;
        _velocity = std::max(_velocity, 0.0f);
    }
    Show();
}

void PunchSpring::Rest() {
    _offset = 0.0f;
    _velocity = 0.0f;
    Show();
}

void PunchSpring::Show() const {
    if (_target) {
        _target->GetTransform().SetScale(_restScale * (1.0f + _offset));
    }
}
