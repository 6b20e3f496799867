#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : _sprite(std::move(sprite)) {
    SetSortingOrder(sortingOrder);
}

Rect SpriteRenderer::Bounds() const {
    return GetTransform().LocalToWorld().MapBounds(LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (_sprite) {
        list.AddSprite(GetTransform().LocalToWorld(), _sprite, LocalRect(),
                       {.color = _color, .material = _material.get(), .overrides = &_overrides});
    }
}

Rect SpriteRenderer::LocalRect() const {
    return _sprite.RectAroundPivot(_sprite.WorldSize());
}

} // namespace engine
