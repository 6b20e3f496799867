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

Paint Graphic::MakePaint(float opacity) const {
    return {.color = _color.WithAlpha(_color.a * opacity),
            .additive = _isAdditive,
            .material = _material.get(),
            .frame = GetTransform().LocalRect()};
}

} // namespace engine
