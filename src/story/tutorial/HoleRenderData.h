#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"

#include <optional>

namespace engine {
class Transform;
}

// Where the hole in the first tutorial's dark mask is, and what gives it its shape.
struct HoleRenderData {
    // A width or height up to this counts as none.
    static constexpr float RectEpsilon = 0.0001f;
    // A squared distance up to this counts as no change.
    static constexpr float HoleUvEpsilon = 0.000001f;

    // From 0 to 1 across the mask.
    engine::Vec2 Center;
    engine::Vec2 Size;
    // The same place in the mask's own space.
    engine::Rect TargetLocalRect;
    std::shared_ptr<const engine::Texture> Texture;
    // Left, bottom, right and top: the sprite in its texture, and its drawn part in the sprite.
    engine::Vec4 TextureUvRect{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Vec4 ContentRect{0.0f, 0.0f, 1.0f, 1.0f};

    // A hole over a rectangle of the screen, cut to the mask. None when nothing of it is left.
    static std::optional<HoleRenderData> Over(const engine::Rect& screenRect, engine::Vec2 padding,
                                              const engine::Transform& mask);
    // Without a sprite the hole is its whole rectangle.
    void ShapeAs(const engine::Sprite& sprite, bool flipX = false, bool flipY = false);

    bool LooksLike(const HoleRenderData& other) const;
    void ApplyTo(engine::Material& material) const;
};
