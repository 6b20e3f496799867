#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/values/Color.h"

// A cone of light that widens upwards from the object's position. It covers much of the screen, so
// only the cone is drawn, and not the empty corners of its picture.
class LightBeam final : public engine::Drawable {
public:
    LightBeam(engine::Color tint, int sortingOrder);

    void Draw(engine::DrawList& list) override;

private:
    engine::Sprite _sprite;
    engine::Color _tint;
};
