#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : _sprite(std::move(sprite)) {
    SetSortingOrder(sortingOrder);
    Cut();
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    Cut();
}

Rect SpriteRenderer::Bounds() const {
    return ToWorld().MapBounds(_localRect);
}

// As DrawList::AddSprite would, from the patches that were cut.
void SpriteRenderer::Draw(DrawList& list) {
    if (_hasSprite) {
        list.AddQuads(ToWorld(), {_patches.begin(), _patches.end()},
                      {.texture = _texture,
                       .color = _color,
                       .material = _material.get(),
                       .overrides = &_overrides,
                       .frame = _localRect});
    }
}

void SpriteRenderer::Cut() {
    _localRect = _sprite.RectAroundPivot(_sprite.WorldSize());
    _patches = _sprite.Patches(_localRect);
    _texture = _sprite.GetTexture().get();
    _hasSprite = static_cast<bool>(_sprite);
}

Affine SpriteRenderer::ToWorld() const {
    if (!_flipX && !_flipY) {
        return GetTransform().LocalToWorld();
    }
    const Vec2 mirror{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
    return GetTransform().LocalToWorld() * Affine::From({}, 0, mirror);
}

} // namespace engine
