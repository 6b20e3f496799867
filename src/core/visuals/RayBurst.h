#pragma once

#include "core/visuals/TimedDrawable.h"
#include "engine/assets/Sprite.h"
#include "engine/values/Color.h"

// A burst of rays from the object's position that grows and fades each time it is enabled. Only
// the rays are drawn, and not the gaps between them, so a burst larger than the screen covers
// less than half of it.
class RayBurst final : public TimedDrawable {
public:
    // `size` is the width in canvas units at the end of the burst.
    RayBurst(engine::Color tint, float size, float seconds, int sortingOrder);

    void Draw(engine::DrawList& list) override;

private:
    engine::Sprite _sprite;
    engine::Color _tint;
    float _size;
    float _seconds;
};
