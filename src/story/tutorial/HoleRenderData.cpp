/*
 * Turns a rectangle of the screen into the values that the mask's material takes for its hole.
 * Over finds the place as fractions of the mask, ShapeAs adds the sprite that gives the outline,
 * and ApplyTo hands both to the material. LooksLike tells whether two results differ enough to
 * matter.
 */
#include "story/tutorial/HoleRenderData.h"

#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

using engine::Rect;
using engine::Vec2;
using engine::Vec4;

namespace {

constexpr Rect Whole{{0.0f, 0.0f}, {1.0f, 1.0f}};

bool HasArea(Vec2 size) {
    return size.x > HoleRenderData::RectEpsilon && size.y > HoleRenderData::RectEpsilon;
}

Vec4 ToVector(const Rect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

Vec4 ToVector(Vec2 point) {
    return {point.x, point.y, 0.0f, 0.0f};
}

bool AreClose(const Vec4& a, const Vec4& b) {
    float squaredDistance = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        squaredDistance += (a[i] - b[i]) * (a[i] - b[i]);
    }
    // Both sides are squared, so the limit is a distance of 0.001: a centre that moves by 0.0005
    // gives 0.00000025 and counts as unchanged.
    return squaredDistance <= HoleRenderData::HoleUvEpsilon;
}

// Divides the trim by the sprite's size: 10 to 90 in a width of 100 becomes 0.1 to 0.9. Sizes
// below 1 count as 1, so nothing is divided by zero, and an empty result falls back to the whole
// sprite.
Rect DrawnPartOf(const engine::Sprite& sprite) {
    const Vec2 size{std::max(sprite.Size().x, 1.0f), std::max(sprite.Size().y, 1.0f)};
    const Rect part = Rect{sprite.Trim().min / size, sprite.Trim().max / size}.Intersection(Whole);
    return part.IsEmpty() ? Whole : part;
}

} // namespace

std::optional<HoleRenderData> HoleRenderData::Over(const Rect& screenRect, Vec2 padding,
                                                   const engine::Transform& mask) {
    const Rect bounds = mask.LocalRect();
    const Rect target{ScreenToLocal(mask, screenRect.min), ScreenToLocal(mask, screenRect.max)};
    const Vec2 margin{std::max(padding.x, 0.0f), std::max(padding.y, 0.0f)};

    HoleRenderData hole;
    hole.TargetLocalRect = target.Expanded(margin).Intersection(bounds);
    // The unpadded rectangle is tested too, since padding alone would give an empty target an
    // area.
    if (!HasArea(screenRect.Size()) || !HasArea(hole.TargetLocalRect.Size())) {
        return std::nullopt;
    }
    hole.Center = (hole.TargetLocalRect.Centre() - bounds.min) / bounds.Size();
    hole.Size = hole.TargetLocalRect.Size() / bounds.Size();
    // A sliver can pass the first test and fail here: 0.05 wide in a mask of 1000 is 0.00005.
    return HasArea(hole.Size) ? std::optional(hole) : std::nullopt;
}

void HoleRenderData::ShapeAs(const engine::Sprite& sprite, bool flipX, bool flipY) {
    if (!sprite.GetTexture()) {
        Texture = engine::Texture::White();
        TextureUvRect = ContentRect = ToVector(Whole);
        return;
    }
    Rect uv = sprite.Uv();
    // A flip swaps the ends, so min may be greater than max in the result.
    if (flipX) {
        std::swap(uv.min.x, uv.max.x);
    }
    if (flipY) {
        std::swap(uv.min.y, uv.max.y);
    }
    Texture = sprite.GetTexture();
    TextureUvRect = ToVector(uv);
    ContentRect = ToVector(DrawnPartOf(sprite));
}

bool HoleRenderData::LooksLike(const HoleRenderData& other) const {
    return Texture == other.Texture && AreClose(ToVector(Center), ToVector(other.Center)) &&
           AreClose(ToVector(Size), ToVector(other.Size)) &&
           AreClose(TextureUvRect, other.TextureUvRect) && AreClose(ContentRect, other.ContentRect);
}

void HoleRenderData::ApplyTo(engine::Material& material) const {
    material.SetTexture("_HoleTexture", Texture);
    material.SetVector("_HoleTextureUvRect", TextureUvRect);
    material.SetVector("_HoleContentRect", ContentRect);
    material.SetFloat("_HoleEnabled", 1.0f);
    material.SetVector("_HoleCenter", ToVector(Center));
    material.SetVector("_HoleSize", ToVector(Size));
}
