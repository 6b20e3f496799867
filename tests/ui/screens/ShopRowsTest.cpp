#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIManager.h"
#include "support/GameTest.h"
#include "ui/screens/shops/ProgressItem.h"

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

} // namespace

TEST_F(ShopRows, ACountdownThatWasPutAwayLeavesALaterTimerAlone) {
    StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom::Item1, WallClock::Now().AddSeconds(3));
    StaticVariables::UpgradeRoom(TypeItemRoom::Item1, 1);
    Play(R"(expect button Item1/ButtonSkip
            tap Close
            until GamePlayUI)");
    const engine::DateTime later = WallClock::Now().AddSeconds(60);
    StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom::Item1, later);
    Play("wait 5");
    EXPECT_EQ(StaticVariables::GetTimeItemRoomUpgrade(TypeItemRoom::Item1), later);
}

TEST_F(ShopRows, ABarWithNoWayToGoIsFull) {
    auto* bar = UIManager::FindPopup(PopupId::HousePopup)->Owner().GetInChildren<ProgressItem>();
    bar->Init(49, 49, 49);
    EXPECT_EQ(bar->fill->FillAmount(), 1.0f);
}
