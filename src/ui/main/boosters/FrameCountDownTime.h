#pragma once

#include "engine/scene/Component.h"

// Counts a booster's remaining time down.
class FrameCountDownTime final : public engine::Component {
public:
    void SetFrameTime(float seconds);
    // Adds to what is left.
    void ActiveFrameTime(float seconds);
};
