/*
 * Draws a tinted cone that adds its light to what lies behind it, dark for a set delay and then
 * brightening with its age.
 */
#include "core/visuals/LightBeam.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/values/Math.h"

#include <array>

namespace {

// The share of the picture's width that the cone takes at its source, with its soft edge.
constexpr float BeamSourceWidth = 0.27f;

// From off to full brightness.
constexpr float SwitchingOnSeconds = 0.25f;

} // namespace

LightBeam::LightBeam(engine::Color tint, int sortingOrder, float offSeconds)
    : _sprite(engine::Sprite::Load("fx/beam")), _tint(tint), _offSeconds(offSeconds) {
    SetSortingOrder(sortingOrder);
}

void LightBeam::Draw(engine::DrawList& list) {
    // With a delay of 1 s, an age of 1.125 s gives half brightness and 1.25 s gives all of it.
    const float brightness = engine::Clamp01((Age() - _offSeconds) / SwitchingOnSeconds);
    if (brightness <= 0) {
        return;
    }
    const engine::SpritePatch patch =
        _sprite.WholePatch(_sprite.RectAroundPivot(_sprite.WorldSize()));
    // The corners run around the outline. The source edge spans 0.365 to 0.635 of the width, the
    // far edge all of it.
    const std::array cone{engine::VertexAt(patch, {0.5f - BeamSourceWidth / 2, 0}),
                          engine::VertexAt(patch, {0.5f + BeamSourceWidth / 2, 0}),
                          engine::VertexAt(patch, {1, 1}), engine::VertexAt(patch, {0, 1})};
    list.AddPolygon(GetTransform().LocalToWorld(), cone,
                    {.texture = _sprite.GetTexture().get(),
                     .color = _tint.WithAlpha(_tint.a * brightness),
                     .additive = true});
}
