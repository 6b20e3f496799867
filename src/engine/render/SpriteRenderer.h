#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/values/Color.h"

#include <memory>

namespace engine {

// Shows a sprite in the world, with its pivot on the object's position. It cuts its sprite into
// patches as the sprite is set, so that a frame reads none of the sprite.
class SpriteRenderer final : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, int sortingOrder = 0);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // Mirrors the picture about its pivot.
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }

    // Null draws the sprite plainly.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    // Values that this renderer alone uses in place of its material's.
    MaterialProperties& Overrides() { return _overrides; }

    // The box around the whole picture, in the world.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

private:
    Affine ToWorld() const;
    void Cut();

    // First, beside the component's flags: all that a frame reads of it but for the material.
    Color _color{1, 1, 1, 1};
    bool _flipX = false;
    bool _flipY = false;
    bool _hasSprite = false;
    const Texture* _texture = nullptr;
    // Around the pivot, at the sprite's size in the world.
    Rect _localRect;
    SpritePatches _patches;
    Sprite _sprite;
    std::shared_ptr<Material> _material;
    MaterialProperties _overrides;
};

} // namespace engine
