/*
 * Plays scripted sessions of the game and then inspects the live shop rows, their timers and a
 * progress bar. The scripts bring the game to a known popup first, since the checks look up
 * objects in the running scene.
 */
#include "data/save/StaticVariables.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIManager.h"
#include "support/GameTest.h"
#include "ui/screens/shops/ProgressItem.h"
#include "ui/screens/shops/ShopRow.h"

using engine::WallClock;

namespace {

class ShopRows : public GameTest {
protected:
    void SetUp() override {
        Play(R"(include setups/veteran.play
                tap Room
                until HousePopup)");
    }
};

// Where a text's letters are drawn on the screen.
engine::Rect Ink(engine::Text& text) {
    // The layout's bounds are used because the text's own rectangle can be larger than its
    // letters. The result starts as a point at one corner and grows to take in the other, so it
    // doesn't matter which of them ends up lower on the screen.
    const engine::Rect box = text.Layout().bounds;
    const engine::Vec2 corner = engine::LocalToScreen(text.GetTransform(), box.min);
    return engine::Rect{corner, corner}.Including(
        engine::LocalToScreen(text.GetTransform(), box.max));
}

} // namespace

using SaleRows = GameTest;

// In a sale and with the most levels bought at a press, each price button carries the sale's tag,
// the old price and the levels to come, and each of them stays whole.
TEST_F(SaleRows, TheTagTheOldPriceAndTheLevelsToComeLieApart) {
    // The save lines come before the launch, so that the game starts with these values. MaxUpgrade
    // is tapped with the popup already open, and the wait lets the rows settle before they are
    // measured.
    Play(R"(include setups/returning.play
            save isGiftUnlockedLifetime true
            save coin "100000000000"
            save indexCurrentRankFollower 10
            save roomData [{"Type":0,"Level":23},{"Type":1,"Level":10},{"Type":2,"Level":5}]
            save giftData [{"Type":0,"cooldownEndTime":"700000000000000000"},{"Type":1,"cooldownEndTime":"700000000000000000"},{"Type":2,"cooldownEndTime":"700000000000000000"},{"Type":3,"effectEndTime":"700000000000000000","hasConsumableEffectRemaining":true,"consumableEffectRemainingSeconds":600},{"Type":4,"cooldownEndTime":"700000000000000000"},{"Type":5,"cooldownEndTime":"700000000000000000"},{"Type":6,"cooldownEndTime":"700000000000000000"}]
            include setups/launch.play
            press Room
            until HousePopup
            tap MaxUpgrade
            wait 1)");
    // Rows that don't show both the tag and the levels are skipped, so the count is needed:
    // without it the test would pass with nothing compared. Three items are owned in the save,
    // hence at least three rows.
    int seen = 0;
    for (ShopRow* row : engine::Scenes::FindAll<ShopRow>()) {
        if (!row->tagSaleOff->IsActiveInTree() ||
            !row->textUpgradeLevel->Owner().IsActiveInTree()) {
            continue;
        }
        ++seen;
        const engine::Rect tag = engine::ScreenBounds(row->tagSaleOff->GetTransform());
        const engine::Rect oldPrice = Ink(*row->textPriceSaleOff);
        const engine::Rect levels = Ink(*row->textUpgradeLevel);
        const std::string which = row->Owner().Path();
        EXPECT_FALSE(tag.Overlaps(oldPrice)) << which;
        EXPECT_FALSE(tag.Overlaps(levels)) << which;
        EXPECT_FALSE(oldPrice.Overlaps(levels)) << which;
    }
    EXPECT_GE(seen, 3);
}

TEST_F(ShopRows, ACountdownThatWasPutAwayLeavesALaterTimerAlone) {
    // This first timer runs for 3 seconds, and the popup showing its countdown is closed before it
    // ends.
    StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom::Item1, WallClock::Now().AddSeconds(3));
    StaticVariables::UpgradeRoom(TypeItemRoom::Item1, 1);
    Play(R"(expect button Item1/ButtonSkip
            tap Close
            until GamePlayUI)");
    const engine::DateTime later = WallClock::Now().AddSeconds(60);
    StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom::Item1, later);
    // Five seconds outlast the first timer but not the second of 60, so a countdown still running
    // from the closed popup would have had time to disturb the later one.
    Play("wait 5");
    EXPECT_EQ(StaticVariables::GetTimeItemRoomUpgrade(TypeItemRoom::Item1), later);
}

TEST_F(ShopRows, ABarWithNoWayToGoIsFull) {
    auto* bar = UIManager::FindPopup(PopupId::HousePopup)->Owner().GetInChildren<ProgressItem>();
    // Three equal numbers leave no span to divide by, and a plain fraction would be 0 / 0. The
    // popup is the one opened in SetUp.
    bar->Init(49, 49, 49);
    EXPECT_EQ(bar->fill->FillAmount(), 1.0f);
}
