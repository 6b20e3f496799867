/*
 * Turns what a button reports into purchases. A press starts a timed task, the release stops it,
 * and a click buys once unless the hold had already begun.
 */
#include "ui/screens/shops/HoldToBuy.h"

#include <algorithm>
#include <cmath>
#include <utility>

void HoldToBuy::_OnButtonBuy() {
    if (!std::exchange(suppressNextBuyClick, false)) {
        buy();
    }
}

void HoldToBuy::OnBuyPointerDown() {
    Cancel();
    if (canHold()) {
        holdUpgradeCoroutine = StartTask(RepeatWhileHeld());
    }
}

void HoldToBuy::OnBuyPointerUp() {
    holdUpgradeCoroutine.Stop();
}

void HoldToBuy::Cancel() {
    holdUpgradeCoroutine.Stop();
    suppressNextBuyClick = false;
}

engine::Task HoldToBuy::RepeatWhileHeld() {
    co_await engine::Seconds(HoldDelaySeconds);
    suppressNextBuyClick = true;
    float elapsed = 0.0f;
    while (canContinue()) {
        buy();
        if (!canContinue()) {
            break;
        }
        const float ramp = std::min(elapsed / AutoUpgradeAccelDuration, 1.0f);
        // Squaring the ramp makes the speed-up start gently: at 1.25 s it is 0.5, squared 0.25, so
        // the wait is 0.17 - 0.25 * 0.12 = 0.14 s.
        const float interval =
            std::lerp(AutoUpgradeStartInterval, AutoUpgradeMinInterval, ramp * ramp);
        elapsed += interval;
        co_await engine::Seconds(interval);
    }
}
