#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// A booster's remaining time, counted down in game time and hidden at zero.
class FrameCountDownTime final : public engine::Component {
public:
    engine::Ref<engine::Image> frameTime;
    engine::Ref<engine::Text> textTime;

    // The first adds to what is left, the second starts over.
    void ActiveFrameTime(float time) { SetFrameTime(timeRemaining + time); }
    void SetFrameTime(float time);
    // Shows the time of a booster that stands still, until it is set again.
    void HoldFrameTime(float time);

private:
    void ShowTime(float seconds);

    engine::Tween countdownTween;
    float timeRemaining = 0.0f;
};
