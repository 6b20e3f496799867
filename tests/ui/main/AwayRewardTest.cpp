#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "support/GameTest.h"
#include "ui/main/GamePlayUI.h"

#include <algorithm>

namespace {

class AwayReward : public GameTest {
protected:
    void SetUp() override { Play("include setups/veteran.play\n frame 0.05"); }

    // A dance that lasts until it is stopped is a soft reason to wait.
    void ComeBackToADanceOf(double seconds) {
        IdolController& idol = *GameController::Instance()->IdolController;
        idol._hypeAnimDuration = 1000;
        idol.SetIdolState(IdolState::Hype);
        Play(fmt::format("away 7200\n wait {}\n expect no popup ClaimAfkPopup", seconds));
        idol.StopHype();
    }
};

TEST_F(AwayReward, IsNotOfferedAgainAfterItsButtonHasShownIt) {
    Play("away 7200");
    GamePlayUI::Find()->_OnShowClaimAfkPopup();
    Play(R"(until ClaimAfkPopup 1
            press Claim
            await no popup ClaimAfkPopup
            wait 5
            expect no popup ClaimAfkPopup)");
}

TEST_F(AwayReward, OutwaitsAShortDanceAndIsDroppedAfterHalfAMinute) {
    ComeBackToADanceOf(28);
    Play(R"(until ClaimAfkPopup 2
            press Claim
            await no popup ClaimAfkPopup)");
    ComeBackToADanceOf(50);
    Play("wait 5\n expect no popup ClaimAfkPopup");
    EXPECT_FALSE(GamePlayUI::Find()->ShouldDeferFreeGiftForAfk());
}

// A screen left out would have the away income, the rank-up and the chat come up over it. The
// tutorial's overlay and the private chat have rules of their own.
TEST(AutomaticPopups, WaitForEveryScreenOverTheMainOne) {
    const auto overlays = GamePlayUI::RankUpBlockingOverlayPopupIds();
    for (const PopupId id : engine::EnumValues<PopupId>) {
        const bool isPassedOver = id == PopupId::None || id == PopupId::GamePlayUI ||
                                  id == PopupId::TutorialPopup || id == PopupId::PrivateChatPopup;
        EXPECT_EQ(std::ranges::count(overlays, id), isPassedOver ? 0 : 1)
            << engine::EnumName(id) << " in OverlayPopupIds of GamePlayUIBlockers.cpp";
    }
}

} // namespace
