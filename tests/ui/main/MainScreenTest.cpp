/*
 * Launches whole games from prepared saves and checks the main screen against what is going on
 * behind it. Two tests compare rectangles in screen units, so that room pictures and flying coins
 * stay clear of buttons. The other two interrupt an animation, of the income counter or of the
 * gift slots, and check that it still ends in the state the game is in.
 */
#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "core/visuals/RoomVisualController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "support/GameTest.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/UiVfxCoinPool.h"
#include "ui/main/gifts/GiftSlotView.h"

namespace {

using MainScreen = GameTest;

// Where the player sees a picture of the room, in screen units.
engine::Rect OnScreen(const engine::SpriteRenderer& picture) {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Rect world = picture.Bounds();
    const engine::Vec2 corner = camera.WorldToScreen(world.min);
    // Starting from an empty rectangle at one corner and growing it to the other keeps minimum and
    // maximum in order, whichever way the camera maps them.
    return engine::Rect{corner, corner}.Including(camera.WorldToScreen(world.max));
}

TEST_F(MainScreen, TheRingLightStandsClearOfTheButtonsAtEveryStage) {
    Play(R"(include setups/returning.play
            save roomData [{"Type":0,"Level":3},{"Type":1,"Level":2},{"Type":2,"Level":0}]
            include setups/launch.play)");
    const auto& room = *engine::Scenes::FindAll<RoomVisualController>().front();
    const engine::Object& screen = GamePlayUI::Find()->Owner();
    for (const engine::Ref<engine::Object>& stage :
         room.itemVisuals.at(static_cast<int>(TypeItemRoom::Item3))) {
        // Only some stages of the item are active at a time, so inactive pictures are included to
        // cover the ones the player has yet to reach.
        for (const engine::SpriteRenderer* picture :
             stage->GetAllInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive)) {
            const engine::Rect light = OnScreen(*picture);
            for (const engine::Pressable& pressable : engine::Pointers::Pressables()) {
                const engine::Object& button = *pressable.object;
                // Other pressable things, and buttons outside the main screen, may overlap the
                // light.
                if (button.Get<engine::Button>() && button.IsWithin(screen)) {
                    const engine::Rect face = engine::ScreenBounds(button.GetTransform());
                    EXPECT_TRUE(light.Intersection(face).IsEmpty())
                        << stage->Path() << " behind " << button.Path();
                }
            }
        }
    }
}

TEST_F(MainScreen, TheIncomeCounterEndsOnTheIncomeWhenAChangeIsTakenBack) {
    Play("include setups/veteran.play");
    // On and off follow each other with no time between, so the counter must not settle on the
    // boosted income.
    GameController::Instance()->SetAdsBoostActive(true);
    GameController::Instance()->SetAdsBoostActive(false);
    Play("wait 1\n expect text \"0,08/s\"");
}

TEST_F(MainScreen, CoinsFlyUpClearOfTheButtonForTheNextHouse) {
    Play(R"(include setups/veteran.play
            frame 0.05
            await button NewHouse)");
    // Measured once, as the button is taken to stay where it is while the coins fly.
    const engine::Rect house =
        engine::ScreenBounds(GamePlayUI::Find()->btnNewHouse->GetTransform());
    int seen = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // As fast as taps bring them, with an amount as wide as the player meets early on.
        if (frame % 4 == 0) {
            GamePlayUI::Find()->OnShowVfx(engine::BigInteger(1650));
        }
        Play("wait 0.05");
        for (const UiVfxCoinPool* label : engine::Scenes::FindAll<UiVfxCoinPool>()) {
            // The parent of the number is measured, so whatever stands beside the digits within
            // the label has to stay clear as well.
            const engine::Rect amount =
                engine::ScreenBounds(label->textCountCoin->Owner().Parent()->GetTransform());
            EXPECT_TRUE(amount.Intersection(house).IsEmpty()) << "at frame " << frame;
            ++seen;
        }
    }
    // Shows that labels were really met; with none, the loop would have checked nothing.
    EXPECT_GT(seen, 0);
}

TEST_F(MainScreen, GiftSlotsCatchUpWhenAShopInterruptsTheirComingAndGoing) {
    // Short times for appearing and disappearing keep the slots in motion, and the fine frame lets
    // the shop open in the middle of it.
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
        // The waits grow from 0 to 2.8 seconds in steps of 0.4, so each visit to the shop cuts in
        // at a different point of the coming and going.
        Play(fmt::format("wait {}\n press Skills\n press SkillPopup/Close", 0.4 * visit));
    }

    // From here on the gifts stay.
    GiftManager& gifts = *GiftManager::Instance();
    // With the manager disabled the set of gifts no longer changes, and the wait lets running
    // animations finish before slots and gifts are compared.
    gifts.SetEnabled(false);
    Play("wait 6");
    for (const auto& slot : GamePlayUI::Find()->giftSlots) {
        EXPECT_EQ(slot->IsLive(), gifts.TryGetSlotGift(slot->slotIndex).has_value());
        // Checked for empty slots too: a frame left halfway would show up out of place with the
        // next gift.
        EXPECT_EQ(slot->frameSlot->GetTransform().Position(), slot->posShow);
    }
    // Looking right is not enough; a slot that was interrupted must also still take a press and
    // open its popup.
    Play("press Gift 1\n until GiftPopup 1");
}

} // namespace
