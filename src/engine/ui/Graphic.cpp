#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <bit>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// How much of a moving graphic's own class to ask for ahead of drawing it: a picture's sprite and
// fill, or a text's string, font and format.
constexpr std::size_t MovingFieldBytes = 128;

} // namespace

// Canvases remember which branches hold no target, and look again when a branch says so.
void Graphic::SetHitTarget(bool isHitTarget) {
    if (std::exchange(_isHitTarget, isHitTarget) != isHitTarget && HasOwner()) {
        Owner().NoteBranchChange();
    }
}

Vec2 Graphic::PreferredSize(float) {
    return GetTransform().Size();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    NoteChange();
}

void Graphic::DrawOrReplay(DrawList& list, float opacity) {
    const bool isAsDescribed = IsAsDescribed(opacity);
    if (isAsDescribed && list.ReplayUnchanged(_recording)) {
        _isMoving = false;
        return;
    }
    // One that moves in every frame, such as a flame or a rising heart, would never be recorded:
    // it describes itself again only once it has stood still for a frame.
    if (const bool wasMoving = std::exchange(_isMoving, HasMoved()); _isMoving && wasMoving) {
        _isDescribed = false;
        Draw(list, opacity);
        _describedPlacement = GetTransform().Revision();
        return;
    }
    static DrawInputs inputs;
    inputs.Clear();
    if (!DescribeDrawing(inputs, opacity)) {
        _isDescribed = false;
        Draw(list, opacity);
        return;
    }
    if (isAsDescribed && DrawList::GetReplayMode() == ReplayMode::Checked &&
        DrawList::IsKeptFromOther(_recording, inputs)) {
        fmt::print(stderr, "A graphic's inputs changed without its noting the change, so its "
                           "recorded shapes would have been replayed.\n");
        std::abort();
    }
    NoteDescribed(opacity);
    if (!list.Replay(_recording, inputs)) {
        DrawList::Recorder recorder(list, _recording);
        Draw(list, opacity);
        recorder.Finish(inputs);
    }
}

void Graphic::FetchEarly() const {
    if (HasOwner()) {
        // Its revision and staleness are at its end.
        const auto* transform = reinterpret_cast<const char*>(&GetTransform());
        __builtin_prefetch(transform + sizeof(Transform) - 1);
        // One that is moving will be drawn afresh, from its place and the fields of its class.
        if (_isMoving) {
            __builtin_prefetch(transform);
            const auto* fields = reinterpret_cast<const char*>(this) + sizeof(Graphic);
            __builtin_prefetch(fields);
            __builtin_prefetch(fields + MovingFieldBytes / 2);
            return;
        }
    }
    _recording.FetchEarly();
}

bool Graphic::IsAsDescribed(float opacity) const {
    if (!_isDescribed || _describedRevision != _revision ||
        std::bit_cast<std::uint32_t>(_describedOpacity) != std::bit_cast<std::uint32_t>(opacity)) {
        return false;
    }
    const Transform& transform = GetTransform();
    return transform.IsResolved() && transform.Revision() == _describedPlacement &&
           DrawingEpoch() == _describedEpoch;
}

bool Graphic::HasMoved() const {
    const Transform& transform = GetTransform();
    return !transform.IsResolved() || transform.Revision() != _describedPlacement;
}

void Graphic::NoteDescribed(float opacity) {
    // After the description, which resolves the transform.
    _isDescribed = GetTransform().IsResolved();
    _describedRevision = _revision;
    _describedPlacement = GetTransform().Revision();
    _describedOpacity = opacity;
    _describedEpoch = DrawingEpoch();
}

bool Graphic::DescribeDrawing(DrawInputs&, float) {
    return false;
}

bool Graphic::DescribePaint(DrawInputs& inputs, float opacity) const {
    inputs << GetTransform().LocalToWorld() << GetTransform().LocalRect() << _color << opacity
           << _isAdditive;
    return _material == nullptr;
}

Paint Graphic::MakePaint(float opacity) const {
    return {.color = _color.WithAlpha(_color.a * opacity),
            .additive = _isAdditive,
            .material = _material.get(),
            .frame = GetTransform().LocalRect()};
}

} // namespace engine
