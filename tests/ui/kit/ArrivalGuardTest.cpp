#include "ui/kit/ArrivalGuard.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/UIManager.h"
#include "support/GameTest.h"
#include "ui/kit/ButtonFace.h"

#include <fmt/format.h>

namespace {

// A popup that the game opens by itself, and how it comes to open.
struct Arrival {
    PopupId id;
    // Ends as the popup is about to open, or has just begun to.
    const char* opening;
    // What a player would press on it; empty where it has no button.
    const char* button;
    // Opens it after the script, where the game has no way to and it needs more than a line.
    void (*open)() = nullptr;
};

void PrintTo(const Arrival& arrival, std::ostream* out) {
    *out << engine::EnumName(arrival.id);
}

// Nothing in the game opens it, so it is handed a chapter as the story would.
void OpenDialogStory() {
    UIManager::Instance()->GetPopup(PopupId::StoryPopup)->SetData(std::string("1-1")).Show();
}

const Arrival arrivals[] = {
    {PopupId::DailyRewardPopup, R"(include setups/returning.play
                                   save dailyRewardClaimedDays 2
                                   start)",
     "Claim"},
    {PopupId::ClaimAfkPopup, R"(include setups/returning.play
                                save totalCompletedRoomProductIncome "1000"
                                save economyFormulaVersion 2
                                include setups/launch.play
                                away 3600)",
     "Claim"},
    {PopupId::FreeGiftPopup, R"(include setups/returning.play
                                save freeGiftPopupClaimed false
                                save isGiftUnlockedLifetime true
                                start)",
     "Claim"},
    {PopupId::RankUpPopup, R"(include setups/returning.play
                              save follower "1600"
                              start)",
     "Claim"},
    {PopupId::GiftPopup, R"(include setups/returning.play
                            save isGiftUnlockedLifetime true
                            include setups/launch.play
                            press Slot1/Gift)",
     "Close"},
    {PopupId::AdBreakPopup, R"(include setups/ads.play
                               include setups/launch.play)",
     ""},
    {PopupId::RemoveAdsPopup, R"(include setups/ads.play
                                 include setups/launch.play
                                 until AdBreakPopup
                                 press AdClose)",
     "BuyRemoveAds"},
    {PopupId::RatePopup, R"(include setups/returning.play
                            include setups/launch.play
                            show RatePopup)",
     "Rate"},
    {PopupId::RequestNotificationPopup, R"(include setups/returning.play
                                           include setups/launch.play
                                           show RequestNotificationPopup)",
     "Ok"},
    {PopupId::PkWinLosePopup, R"(include setups/returning.play
                                 save follower "300"
                                 save indexCurrentRankFollower 2
                                 include setups/launch.play
                                 show PkRequestPopup
                                 press Accept)",
     "Claim"},
    {PopupId::SetNamePopup, R"(remote OnOffTut false
                               remote OnOffAOA false
                               start)",
     "Confirm"},
    {PopupId::StoryLitePopup, R"(include setups/reader.play
                                 save pendingStoryIds ["B1-1"]
                                 start)",
     "Blocker"},
    {PopupId::StoryPopup, R"(include setups/returning.play
                             include setups/launch.play)",
     "Next", OpenDialogStory},
    {PopupId::NoInternetPopup, R"(device network "none"
                                  include setups/returning.play
                                  start
                                  await popup NoInternetPopup
                                  expect error "GetCountryCode Error: ")",
     ""},
};

class SelfOpeningPopup : public GameTest, public testing::WithParamInterface<Arrival> {
protected:
    // Plays on until it has begun to show, and counts the clicks of all its buttons from then.
    BasePopup& Opened() {
        const Arrival& arrival = GetParam();
        Play(arrival.opening);
        if (arrival.open) {
            arrival.open();
        }
        Play(fmt::format("await popup {} 90", engine::EnumName(arrival.id)));
        BasePopup& popup = *UIManager::FindPopup(arrival.id);
        for (engine::Button* button :
             popup.Owner().GetAllInChildren<engine::Button>(engine::Search::IncludeInactive)) {
            button->onClick.Add(engine::Callback<>::Unowned([this] { ++clicks; }));
        }
        return popup;
    }

    engine::Button* Target(const BasePopup& popup) const {
        for (engine::Button* button : popup.Owner().GetAllInChildren<engine::Button>()) {
            if (button->Owner().Name() == GetParam().button) {
                return button;
            }
        }
        return nullptr;
    }

    static std::string Names(const BasePopup& popup) {
        std::string names;
        for (const engine::Button* button : popup.Owner().GetAllInChildren<engine::Button>()) {
            names += " " + button->Owner().Name();
        }
        return names;
    }

    static std::string At(const engine::Button& button) {
        const engine::Vec2 point =
            engine::ScreenBounds(button.Owner().GetTransform()).PointAt({0.5f, 0.5f});
        const engine::Vec2 fraction =
            engine::Screen::ToWindow(point) / engine::Screen::WindowSize();
        return fmt::format("{} {}", fraction.x, fraction.y);
    }

    static bool LooksGrey(const kit::ButtonFace& face) { return face.content->Alpha() < 1.0f; }

    static int CountPressableLooking(const BasePopup& popup) {
        int count = 0;
        for (const kit::ButtonFace* face : popup.Owner().GetAllInChildren<kit::ButtonFace>()) {
            count += LooksGrey(*face) ? 0 : 1;
        }
        return count;
    }

    int clicks = 0;
};

// A finger that was on the idol or on another button when the popup came up meant something else.
TEST_P(SelfOpeningPopup, AnswersOnlyAPressThatBeginsHalfASecondAfterItHasShown) {
    const Arrival& arrival = GetParam();
    const std::string id = engine::EnumName(arrival.id);
    BasePopup& popup = Opened();
    // Where there is nothing to press, only whether it settles can be seen.
    const auto* guard = popup.Owner().Get<kit::ArrivalGuard>();
    const auto hasSettled = [guard] { return guard && guard->HasSettled(); };
    engine::Button* target = Target(popup);
    const bool hasButton = *arrival.button != '\0';
    ASSERT_EQ(target != nullptr, hasButton)
        << "no button " << arrival.button << " among " << Names(popup);
    ASSERT_TRUE(hasButton || guard) << "it is not guarded";

    // A finger lands on the button while the popup is still coming up, and lifts just after.
    ASSERT_FALSE(popup.HasFinishedShowing());
    const std::string reached = hasButton ? At(*target) : "0.5 0.5";
    Play(fmt::format("finger 1 down {}", reached));
    Play(fmt::format("until {} 3", id));
    EXPECT_FALSE(hasSettled());
    EXPECT_EQ(CountPressableLooking(popup), 0);
    Play(fmt::format("wait 0.1\nfinger 1 up {}", reached));
    EXPECT_EQ(clicks, 0);

    // Taps where the button has come to rest, within the half second.
    const std::string rest = hasButton ? At(*target) : "0.5 0.5";
    Play(fmt::format("tap {0}\nwait 0.2\ntap {0}", rest));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(popup.IsPresented());

    // A press that begins within it and ends after it.
    Play(fmt::format("finger 2 down {}\nwait 0.4", rest));
    EXPECT_FALSE(hasSettled());
    EXPECT_EQ(CountPressableLooking(popup), 0);
    Play(fmt::format("finger 2 up {}", rest));
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(popup.IsPresented());

    Play("wait 0.05");
    if (!hasButton) {
        EXPECT_TRUE(hasSettled());
        return;
    }
    if (const auto* face = target->Owner().Get<kit::ButtonFace>()) {
        EXPECT_FALSE(LooksGrey(*face));
    }
    Play(fmt::format("tap {}", rest));
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryOne, SelfOpeningPopup, testing::ValuesIn(arrivals),
                         [](const testing::TestParamInfo<Arrival>& info) {
                             return std::string(engine::EnumName(info.param.id));
                         });

} // namespace
