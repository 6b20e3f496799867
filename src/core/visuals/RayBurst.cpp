#include "core/visuals/RayBurst.h"

#include "engine/render/DrawList.h"
#include "engine/render/Keyframes.h"
#include "engine/scene/Transform.h"
#include "engine/values/Math.h"

#include <array>

namespace {

// The picture's rays: how many, the first one's direction, and half the angle of each, with room
// for their soft edges. They end where the picture does, and fade out before that.
constexpr int RayCount = 12;
constexpr float FirstRay = 0;
constexpr float RayHalfAngle = 9.0f;
constexpr float RayLength = 0.5f;

// Over the burst, from 0 to 1.
const engine::Keyframes Growth{{0, 0.15f}, {1, 1, engine::Ease::OutCubic}};
const engine::Keyframes Fading{{0, 1}, {1, 0, engine::Ease::InQuad}};
const engine::Keyframes Turn{{0, 0}, {1, 12, engine::Ease::OutCubic}};

engine::Vec2 Towards(float degrees, float length) {
    const float radians = engine::Radians(degrees);
    return engine::Vec2{std::cos(radians), std::sin(radians)} * length;
}

} // namespace

RayBurst::RayBurst(engine::Color tint, float size, float seconds, int sortingOrder)
    : _sprite(engine::Sprite::Load("fx/rays")), _tint(tint), _size(size), _seconds(seconds) {
    SetSortingOrder(sortingOrder);
}

void RayBurst::Draw(engine::DrawList& list) {
    const float life = _seconds > 0 ? Age() / _seconds : 1;
    if (!_sprite || life >= 1) {
        return;
    }
    const float width = _size * Growth.At(life, 1) / engine::CanvasUnitsPerWorldUnit;
    const engine::Vec2 size{width, width * _sprite.Size().y / _sprite.Size().x};
    const engine::SpritePatch patch = _sprite.WholePatch(_sprite.RectAroundPivot(size));
    const engine::Paint paint{.texture = _sprite.GetTexture().get(),
                              .color = _tint.WithAlpha(_tint.a * Fading.At(life, 0))};
    // The rays turn as they spread, picture and all.
    const engine::Affine toWorld =
        GetTransform().LocalToWorld() * engine::Affine::From({}, Turn.At(life, 0), {1, 1});
    const engine::Vec2 centre{0.5f, 0.5f};
    for (int ray = 0; ray < RayCount; ++ray) {
        const float direction = FirstRay + 360.0f * static_cast<float>(ray) / RayCount;
        const std::array wedge{
            engine::VertexAt(patch, centre),
            engine::VertexAt(patch, centre + Towards(direction - RayHalfAngle, RayLength)),
            engine::VertexAt(patch, centre + Towards(direction + RayHalfAngle, RayLength))};
        list.AddPolygon(toWorld, wedge, paint);
    }
}
