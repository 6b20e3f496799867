#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/values/Color.h"

#include <memory>
#include <utility>

namespace engine {

// Shows a sprite in the world, with its pivot on the object's position.
class SpriteRenderer final : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, int sortingOrder = 0);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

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
    Rect LocalRect() const;
    Affine ToWorld() const;

    Sprite _sprite;
    Color _color{1, 1, 1, 1};
    bool _flipX = false;
    bool _flipY = false;
    std::shared_ptr<Material> _material;
    MaterialProperties _overrides;
};

} // namespace engine
