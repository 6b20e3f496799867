/*
 * Runs a booster's countdown as a tween whose steps go through ShowTime, which keeps the remaining
 * time, the text and the frame in agreement.
 */
#include "ui/main/boosters/FrameCountDownTime.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/tools/Helpers.h"

using namespace engine;

void FrameCountDownTime::SetFrameTime(float time) {
    // A tween still running would go on writing its own time over the new one.
    countdownTween.Kill();
    ShowTime(std::max(time, 0.0f));
    if (time > 0.0f) {
        // Start value and duration are the same number, so with linear easing the value falls by
        // one each second.
        countdownTween = TweenValue(*this, time, 0.0f, time, [this](float left) {
                             ShowTime(left);
                         }).Eased(Ease::Linear);
    }
}

void FrameCountDownTime::HoldFrameTime(float time) {
    countdownTween.Kill();
    ShowTime(std::max(time, 0.0f));
}

void FrameCountDownTime::ShowTime(float seconds) {
    timeRemaining = seconds;
    textTime->SetText(Helpers::FormatTime(seconds));
    frameTime->Owner().SetActive(seconds > 0.0f);
}
