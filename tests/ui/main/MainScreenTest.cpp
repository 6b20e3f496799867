#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "engine/scene/Object.h"
#include "support/GameTest.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/gifts/GiftSlotView.h"

namespace {

using MainScreen = GameTest;

TEST_F(MainScreen, TheIncomeCounterEndsOnTheIncomeWhenAChangeIsTakenBack) {
    Play("include setups/veteran.play");
    GameController::Instance()->SetAdsBoostActive(true);
    GameController::Instance()->SetAdsBoostActive(false);
    Play("wait 1\n expect text \"0,08/s\"");
}

TEST_F(MainScreen, GiftSlotsCatchUpWhenAShopInterruptsTheirComingAndGoing) {
    Play(R"(include setups/returning.play
            save isGiftUnlockedLifetime true
            save giftPlayDayCount 3
            save giftFirstPlayDate "2025-12-01"
            save giftLastPlayDate "2026-01-05"
            remote GiftAppearTime 1
            remote GiftDisappearTime 3
            include setups/launch.play
            frame 0.05)");
    for (int visit = 0; visit < 8; ++visit) {
        Play(fmt::format("wait {}\n press Skills\n press SkillPopup/Close", 0.4 * visit));
    }

    // From here on the gifts stay.
    GiftManager& gifts = *GiftManager::Instance();
    gifts.SetEnabled(false);
    Play("wait 6");
    for (const auto& slot : GamePlayUI::Find()->giftSlots) {
        EXPECT_EQ(slot->IsLive(), gifts.TryGetSlotGift(slot->slotIndex).has_value());
        EXPECT_EQ(slot->frameSlot->GetTransform().Position(), slot->posShow);
    }
    Play("press Gift 1\n until GiftPopup 1");
}

} // namespace
