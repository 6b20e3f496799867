#pragma once

#include "engine/scene/Component.h"

// Makes a buy button buy once on a click, and again and again, ever faster, while it is held. It
// belongs on an object that stays active while the button's frame comes and goes.
class HoldToBuy final : public engine::Component {
public:
    // In seconds of game time.
    static constexpr float HoldDelaySeconds = 0.8f;
    static constexpr float AutoUpgradeStartInterval = 0.17f;
    static constexpr float AutoUpgradeMinInterval = 0.05f;
    static constexpr float AutoUpgradeAccelDuration = 2.5f;

    engine::Callback<> buy;
    // Whether a press may become a hold, and whether that may buy the next level.
    engine::Delegate<bool()> canHold;
    engine::Delegate<bool()> canContinue;

    // What the button reports. Leaving it counts as letting go.
    void _OnButtonBuy();
    void OnBuyPointerDown();
    void OnBuyPointerUp();

    // Forgets the press altogether.
    void Cancel();

private:
    void OnDisabled() override { OnBuyPointerUp(); }
    engine::Task RepeatWhileHeld();

    // The release that ends a hold is also a click, which must not buy one more.
    bool suppressNextBuyClick = false;
    engine::TaskHandle holdUpgradeCoroutine;
};
