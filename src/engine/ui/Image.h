#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

#include <utility>

namespace engine {

// How an image shows a part of itself.
enum class FillMode {
    None,
    // Cut off, starting from that side.
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    // Drawn narrower from the left, so that a nine-sliced bar keeps its round end.
    Grow,
    // Like the hand of a clock, from twelve.
    Clockwise,
    Anticlockwise,
};

// A sprite in a rectangle, tinted by the graphic's colour and nine-sliced if it has a border.
// Without a sprite it is a plain rectangle, or nothing at all if it preserves the aspect.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite sprite) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    // Fits the sprite inside the rectangle, in place of stretching it.
    void SetPreservesAspect(bool preserves) { _preservesAspect = preserves; }

    // Enlarges the nine-slice border. In a rectangle too small for it, it shrinks evenly, so that
    // round corners stay round.
    void SetBorderScale(float scale) { _borderScale = scale; }

    void SetFillMode(FillMode mode) { _fillMode = mode; }
    // From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // Gives the rectangle the size of the sprite.
    void SetNativeSize();

    Vec2 PreferredSize(float maxWidth) override;
    void Draw(DrawList& list, float opacity) override;

    // Where the sprite lands in the object's space, and the scale of its border there (0 for none).
    Rect DrawnRect() const;
    float FittedBorderScale() const;

protected:
    // Draws another sprite, or in another place, the way this image would draw its own.
    void DrawSprite(DrawList& list, const Sprite& sprite, const Rect& rect,
                    const Paint& paint) const;

private:
    void DrawCut(DrawList& list, const Rect& rect, const Paint& paint) const;
    void DrawSector(DrawList& list, const Rect& rect, Paint paint) const;

    Sprite _sprite;
    float _borderScale = 1.0f;
    float _fillAmount = 1.0f;
    FillMode _fillMode = FillMode::None;
    bool _preservesAspect = false;
};

} // namespace engine
