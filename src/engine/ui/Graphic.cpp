#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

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
