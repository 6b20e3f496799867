#include "app/Popups.h"
#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "engine/app/Application.h"
#include "foundation/ui/BasePopupSO.h"
#include "support/GameTest.h"
#include "ui/main/GamePlayUI.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

class AwayReward : public GameTest {
protected:
    void SetUp() override { Play("include setups/veteran.play\n frame 0.05"); }

    // A dance that lasts until it is stopped is a soft reason to wait.
    static IdolController& StartADance() {
        IdolController& idol = *GameController::Instance()->IdolController;
        idol._hypeAnimDuration = 1000;
        idol.SetIdolState(IdolState::Hype);
        return idol;
    }

    void ComeBackToADanceOf(double seconds) {
        IdolController& idol = StartADance();
        Play(fmt::format("away 7200\n wait {}\n expect no popup ClaimAfkPopup", seconds));
        idol.StopHype();
    }

    // As the stand-ins do when an ad or a store dialog closes.
    static void PauseAndResumeAtOnce() {
        engine::Application::Current().SetPaused(true);
        engine::Application::Current().SetPaused(false);
    }

    // Ten minutes of play, then a real absence: only the absence is paid for.
    void ExpectOnlyTheNextAbsencePaid() {
        Play(R"(wait 600
                away 1000
                until ClaimAfkPopup
                expect text "16:40"
                press Claim
                await no popup ClaimAfkPopup)");
    }
};

// Two absences, and the time away that they make together: within the cap, and beyond it.
constexpr struct {
    int first;
    int second;
    const char* shown;
} TwoAbsences[] = {
    {3600, 7200, "180:00"},
    {18000, 7200, "360:00"},
};

TEST_F(AwayReward, AnInterruptionOfNoTimeStartsNoAbsence) {
    PauseAndResumeAtOnce();
    ExpectOnlyTheNextAbsencePaid();
}

TEST_F(AwayReward, AnInterruptionWhileARewardWaitsIsNotPaidWithTheNextAbsence) {
    IdolController& idol = StartADance();
    Play("away 7200\n wait 5");
    PauseAndResumeAtOnce();
    Play("wait 45\n expect no popup ClaimAfkPopup");
    idol.StopHype();
    Play(R"(until ClaimAfkPopup 2
            expect text "You were away for 120:00"
            press Claim
            await no popup ClaimAfkPopup)");
    ExpectOnlyTheNextAbsencePaid();
}

// A second absence while the first one's reward still waits is paid with it, up to the cap.
TEST_F(AwayReward, AnAbsenceWhileARewardWaitsIsPaidWithIt) {
    for (const auto& [first, second, shown] : TwoAbsences) {
        SCOPED_TRACE(shown);
        IdolController& idol = StartADance();
        Play(fmt::format("away {}\n wait 5\n away {}\n wait 5", first, second));
        idol.StopHype();
        Play(fmt::format(R"(until ClaimAfkPopup 2
                            expect text "You were away for {}"
                            press Claim
                            await no popup ClaimAfkPopup)",
                         shown));
    }
}

// Time away taken with the card up is the player's too: the card offers both, up to the cap, once.
TEST_F(AwayReward, AnAbsenceWithItsCardUpIsAddedToTheOffer) {
    for (const auto& [first, second, shown] : TwoAbsences) {
        SCOPED_TRACE(shown);
        Play(fmt::format(R"(away {}
                            until ClaimAfkPopup
                            away {}
                            wait 1
                            expect text "You were away for {}"
                            press Claim
                            await no popup ClaimAfkPopup
                            wait 5
                            expect no popup ClaimAfkPopup)",
                         first, second, shown));
    }
}

TEST_F(AwayReward, IsNotOfferedAgainAfterItsButtonHasShownIt) {
    Play("away 7200");
    GamePlayUI::Find()->_OnShowClaimAfkPopup();
    Play(R"(until ClaimAfkPopup 1
            press Claim
            await no popup ClaimAfkPopup
            wait 5
            expect no popup ClaimAfkPopup)");
}

// What the player has earned is never given up for a reason that only makes it wait.
TEST_F(AwayReward, OutwaitsADanceHoweverLong) {
    ComeBackToADanceOf(50);
    EXPECT_TRUE(GamePlayUI::Find()->ShouldDeferFreeGiftForAfk());
    Play(R"(until ClaimAfkPopup 2
            expect text "You were away for 120:00"
            press Claim
            await no popup ClaimAfkPopup)");
    EXPECT_FALSE(GamePlayUI::Find()->ShouldDeferFreeGiftForAfk());
}

using AwayOverTheClocksGoingBack = GameTest;

// The hour that the clocks go back shows twice, and an hour away begun in it is still an hour.
TEST_F(AwayOverTheClocksGoingBack, PaysForTheHourThatThePlayerWasAwayInEachShowing) {
    const struct {
        const char* zone;
        const char* leaving;
    } cases[] = {
        {"Europe/Berlin", "2023-10-29T00:25:00Z"},
        {"Europe/Berlin", "2023-10-29T01:25:00Z"},
        {"America/New_York", "2023-11-05T05:25:00Z"},
        {"America/New_York", "2023-11-05T06:25:00Z"},
    };
    const char* const zoneBefore = std::getenv("TZ");
    const std::optional<std::string> keptZone =
        zoneBefore ? std::optional<std::string>(zoneBefore) : std::nullopt;
    Play(R"(include setups/returning.play
            save totalCompletedRoomProductIncome "1000"
            save economyFormulaVersion 2
            include setups/launch.play)");
    for (const auto& [zone, leaving] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", zone, leaving));
        setenv("TZ", zone, 1);
        tzset();
        Play(fmt::format(R"(device now "{}"
                            away 3600
                            until ClaimAfkPopup
                            expect text "You were away for 60:00"
                            press Claim
                            await no popup ClaimAfkPopup)",
                         leaving));
    }
    if (keptZone) {
        setenv("TZ", keptZone->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// A screen left out would have the away income, the rank-up and the chat come up over it. The
// tutorial's overlay and the private chat have rules of their own.
TEST(AutomaticPopups, WaitForEveryScreenOverTheMainOne) {
    RegisterPopups();
    const auto overlays = GamePlayUI::RankUpBlockingOverlayPopupIds();
    for (const auto& entry : ZORTool::UI::BasePopupSO::GetResourceDataList()) {
        const bool isPassedOver = entry.id == PopupId::GamePlayUI ||
                                  entry.id == PopupId::TutorialPopup ||
                                  entry.id == PopupId::PrivateChatPopup;
        EXPECT_EQ(std::ranges::count(overlays, entry.id), isPassedOver ? 0 : 1)
            << engine::EnumName(entry.id)
            << (isPassedOver ? " has rules of its own" : " is an overlay")
            << ": see its role in RegisterPopups of app/Popups.cpp";
    }
}

using RankUpReason = GameTest;

// The free gift comes after the no-ads notice among the ids, but before it in the order.
TEST_F(RankUpReason, NamesTheFirstOverlayInItsOrder) {
    Play(R"(include setups/veteran.play
            show NoAdsPopup
            until NoAdsPopup
            show FreeGiftPopup
            until FreeGiftPopup)");
    EXPECT_EQ(GamePlayUI::Find()->GetRankUpBlockReason(), "Overlay FreeGiftPopup");
}

// The reason is the open screen's own, whatever the list held when a reason was first named: the
// same screens registered again in another order, or a shorter list than the one in use.
TEST_F(RankUpReason, NamesTheOpenScreenHoweverTheListWasRegisteredBefore) {
    using ZORTool::UI::BasePopupSO;
    Play(R"(include setups/veteran.play
            show NoAdsPopup
            until NoAdsPopup)");
    const std::vector<ZORTool::UI::BasePopupData> all = BasePopupSO::GetResourceDataList();
    const auto entry = [&](PopupId id) { return *BasePopupSO::GetResourceData(id); };
    BasePopupSO::SetResourceDataList({entry(PopupId::NoAdsPopup), entry(PopupId::FreeGiftPopup)});
    EXPECT_EQ(GamePlayUI::Find()->GetRankUpBlockReason(), "Overlay NoAdsPopup");
    BasePopupSO::SetResourceDataList({entry(PopupId::FreeGiftPopup), entry(PopupId::NoAdsPopup)});
    EXPECT_EQ(GamePlayUI::Find()->GetRankUpBlockReason(), "Overlay NoAdsPopup");
    BasePopupSO::SetResourceDataList(all);
    Play(R"(tap NoAdsPopup/Ok
            await no popup NoAdsPopup
            show TaskPopup
            until TaskPopup)");
    EXPECT_EQ(GamePlayUI::Find()->GetRankUpBlockReason(), "Overlay TaskPopup");
}

} // namespace
