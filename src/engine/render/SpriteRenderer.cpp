/*
 * Hands a sprite to the draw list, placed by the object's transform; Bounds and Draw share the
 * same rectangle and matrix, so they agree under any mirroring.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : _sprite(std::move(sprite)) {
    SetSortingOrder(sortingOrder);
}

Rect SpriteRenderer::Bounds() const {
    return ToWorld().MapBounds(LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (_sprite) {
        list.AddSprite(ToWorld(), _sprite, LocalRect(),
                       {.color = _color, .material = _material.get(), .overrides = &_overrides});
    }
}

Rect SpriteRenderer::LocalRect() const {
    return _sprite.RectAroundPivot(_sprite.WorldSize());
}

Affine SpriteRenderer::ToWorld() const {
    // The mirror acts before the object's transform: with `_flipX`, the local point (2, 1) becomes
    // (-2, 1).
    const Vec2 mirror{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
    return GetTransform().LocalToWorld() * Affine::From({}, 0, mirror);
}

} // namespace engine
