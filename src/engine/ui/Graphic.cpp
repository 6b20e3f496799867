#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

#include <utility>

namespace engine {

// Canvases remember which branches hold no target, and look again when a branch says so.
void Graphic::SetHitTarget(bool isHitTarget) {
    if (std::exchange(_isHitTarget, isHitTarget) != isHitTarget && HasOwner()) {
        Owner().NoteBranchChange();
    }
}

Vec2 Graphic::PreferredSize(float) {
    return GetTransform().Size();
}

void Graphic::DrawOrReplay(DrawList& list, float opacity) {
    static DrawInputs inputs;
    inputs.Clear();
    if (!DescribeDrawing(inputs, opacity)) {
        Draw(list, opacity);
    } else if (!list.Replay(_recording, inputs)) {
        DrawList::Recorder recorder(list, _recording);
        Draw(list, opacity);
        recorder.Finish(inputs);
    }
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
