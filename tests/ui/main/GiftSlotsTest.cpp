/*
 * Launches the game from a save with two gift effects running and compares rectangles on the
 * screen: no countdown may overlap the picture of its own gift or of the other running one.
 */
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/gifts/GiftSlotView.h"

#include <vector>

namespace {

using GiftSlots = GameTest;

// Two timed gifts running: their pictures write "x4" at their foot.
TEST_F(GiftSlots, ARunningGiftsTimeLeavesItsPictureAndTheNextGiftWhole) {
    // Types 4 and 5 have 600 seconds of effect left, which makes them the two with a countdown.
    // After the wait it reads a little under ten minutes, and the prefix "09:5" accepts 09:50 to
    // 09:59, so a slow launch does no harm.
    Play(R"(include setups/returning.play
            save isGiftUnlockedLifetime true
            save giftData [{"Type":0,"cooldownEndTime":"700000000000000000"},{"Type":1,"cooldownEndTime":"700000000000000000"},{"Type":2,"cooldownEndTime":"700000000000000000"},{"Type":3,"cooldownEndTime":"700000000000000000"},{"Type":4,"hasConsumableEffectRemaining":true,"consumableEffectRemainingSeconds":600},{"Type":5,"hasConsumableEffectRemaining":true,"consumableEffectRemainingSeconds":600},{"Type":6,"cooldownEndTime":"700000000000000000"}]
            include setups/launch.play
            wait 2
            expect text "09:5")");
    std::vector<engine::Rect> times;
    std::vector<engine::Rect> pictures;
    for (const engine::Ref<GiftSlotView>& slot : GamePlayUI::Find()->giftSlots) {
        if (slot->frameTime->IsActiveInTree()) {
            times.push_back(engine::ScreenBounds(slot->frameTime->GetTransform()));
            pictures.push_back(engine::ScreenBounds(slot->iconGift->GetTransform()));
        }
    }
    // Without this count the loops below would pass on empty lists.
    ASSERT_EQ(times.size(), 2u);
    for (const engine::Rect& time : times) {
        for (const engine::Rect& picture : pictures) {
            EXPECT_TRUE(time.Intersection(picture).IsEmpty());
        }
    }
}

} // namespace
