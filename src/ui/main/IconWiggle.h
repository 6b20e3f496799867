#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Shakes its object like a ringing bell, over and over, while something waits to be collected.
class IconWiggle final : public engine::Component {
public:
    void Restart();
    // Leaves the object upright.
    void Pause();

private:
    engine::Tween _wiggle;
};
