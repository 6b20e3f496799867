/*
 * Draws a sprite, or a plain rectangle without one, in the area that DrawnRect gives. Draw picks
 * one of three ways: whole, cut by a clip, or as triangles around the centre. The first two end in
 * DrawSprite, which fits the border to the rectangle it is handed, while the clock modes build
 * their polygons from a single patch.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

#include <array>

namespace engine {
namespace {

Vec2 BorderTotal(const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border();
    return {border.left + border.right, border.bottom + border.top};
}

// One scale serves both directions, so corners keep their proportions. With borders of 20 on all
// sides, a size of 100 by 30 and a wanted scale of 1, the height allows 30 / 40 = 0.75 and the
// width 2.5, so the result is 0.75.
float FitBorder(const Sprite& sprite, Vec2 size, float wantedScale) {
    if (!sprite.HasBorder()) {
        return 0.0f;
    }
    const Vec2 total = BorderTotal(sprite);
    // A sprite sliced in one direction only is scaled whole in the other, and its caps with it.
    float scale =
        total.y > 0.0f ? std::min(wantedScale, size.y / total.y) : size.y / sprite.Size().y;
    if (total.x > 0.0f) {
        scale = std::min(scale, size.x / total.x);
    }
    return scale;
}

Rect FilledPart(Rect rect, FillMode mode, float amount) {
    const Vec2 missing = rect.Size() * (1.0f - amount);
    switch (mode) {
    case FillMode::FromRight:
        rect.min.x += missing.x;
        break;
    case FillMode::FromBottom:
        rect.max.y -= missing.y;
        break;
    case FillMode::FromTop:
        rect.min.y += missing.y;
        break;
    // FromLeft and Grow keep the left edge: at 0.25 of a width of 200, the right edge moves in by
    // 150.
    default:
        rect.max.x -= missing.x;
        break;
    }
    return rect;
}

// Where a hand that has made this much of a turn from twelve meets the edge of a unit square.
Vec2 PointOnEdge(float turns) {
    const Vec2 direction{std::sin(turns * 2.0f * Pi), std::cos(turns * 2.0f * Pi)};
    // Stretching the larger component to 0.5 puts the point on a side. At an eighth of a turn both
    // are equal, which gives the corner (1, 1).
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2{0.5f, 0.5f} + direction * (0.5f / reach);
}

} // namespace

void Image::SetFillAmount(float amount) {
    // Comparisons with NaN are false, so it is caught before the clamping.
    _fillAmount = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetTransform().SetSize(_sprite.Size());
    }
}

Vec2 Image::PreferredSize(float) {
    return _sprite.Size();
}

void Image::Draw(DrawList& list, float opacity) {
    const Rect rect = DrawnRect();
    if (rect.IsEmpty() || (_fillMode != FillMode::None && _fillAmount <= 0.0f)) {
        return;
    }
    const Paint paint = MakePaint(opacity);
    if (_fillMode == FillMode::None || _fillAmount >= 1.0f) {
        DrawSprite(list, _sprite, rect, paint);
    } else if (_fillMode == FillMode::Clockwise || _fillMode == FillMode::Anticlockwise) {
        DrawSector(list, rect, paint);
    } else {
        DrawCut(list, rect, paint);
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetTransform().LocalRect();
    if (!_preservesAspect) {
        return rect;
    }
    if (!_sprite) {
        // Draw skips an empty rectangle.
        return {};
    }
    const Vec2 ratio = rect.Size() / _sprite.Size();
    // The smaller ratio lets the whole sprite fit: 50 by 50 in 200 by 100 has ratios 4 and 2, and
    // is drawn 100 by 100 in the middle.
    return Rect::Around(rect.Centre(), _sprite.Size() * std::min(ratio.x, ratio.y));
}

float Image::FittedBorderScale() const {
    return FitBorder(_sprite, DrawnRect().Size(), _borderScale);
}

void Image::DrawSprite(DrawList& list, const Sprite& sprite, const Rect& rect,
                       const Paint& paint) const {
    const Affine& toWorld = GetTransform().LocalToWorld();
    if (sprite) {
        list.AddSprite(toWorld, sprite, rect, paint, FitBorder(sprite, rect.Size(), _borderScale));
    } else {
        list.AddQuad(toWorld, rect, {{0.0f, 0.0f}, {1.0f, 1.0f}}, paint);
    }
}

void Image::DrawCut(DrawList& list, const Rect& rect, const Paint& paint) const {
    const Rect filled = FilledPart(rect, _fillMode, _fillAmount);
    Rect drawn = rect;
    if (_fillMode == FillMode::Grow) {
        const float capsWidth = BorderTotal(_sprite).x * FittedBorderScale();
        // Never narrower than both caps, or DrawSprite would shrink them. With a fill of 20 and
        // caps of 30 together, the bar is drawn 30 wide and the clip shows the first 20.
        drawn.max.x = rect.min.x + std::max(filled.Width(), capsWidth);
    }
    list.PushClip(GetTransform().LocalToWorld(), filled);
    DrawSprite(list, _sprite, drawn, paint);
    list.Pop();
}

void Image::DrawSector(DrawList& list, const Rect& rect, Paint paint) const {
    constexpr float Eighth = 0.125f;
    const float direction = _fillMode == FillMode::Clockwise ? 1.0f : -1.0f;
    const SpritePatch patch =
        _sprite ? _sprite.WholePatch(rect) : SpritePatch{rect, {{}, {1.0f, 1.0f}}};

    paint.texture = _sprite.GetTexture().get();
    // The square's corners lie at odd eighths of a turn, so steps of an eighth never cut one off.
    // An amount of 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
    for (float from = 0.0f; from < _fillAmount; from += Eighth) {
        const float to = std::min(from + Eighth, _fillAmount);
        const std::array wedge{VertexAt(patch, {0.5f, 0.5f}),
                               VertexAt(patch, PointOnEdge(from * direction)),
                               VertexAt(patch, PointOnEdge(to * direction))};
        list.AddPolygon(GetTransform().LocalToWorld(), wedge, paint);
    }
}

} // namespace engine
