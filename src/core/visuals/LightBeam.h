#pragma once

#include "core/visuals/TimedDrawable.h"
#include "engine/assets/Sprite.h"
#include "engine/values/Color.h"

// A cone of light that widens upwards from the object's position. It covers much of the screen, so
// only the cone is drawn, and not the empty corners of its picture.
class LightBeam final : public TimedDrawable {
public:
    // Each time it is enabled, the light stays off for `offSeconds` and then comes on quickly.
    LightBeam(engine::Color tint, int sortingOrder, float offSeconds = 0);

    void Draw(engine::DrawList& list) override;

private:
    engine::Sprite _sprite;
    engine::Color _tint;
    float _offSeconds;
};
