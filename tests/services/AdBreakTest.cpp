/*
 * Plays the whole game through scripts to check when an ad break may appear and what delays or
 * cancels it. Launch() sets a 20 s interval, and the tests then take actions that should postpone
 * the break and measure how long it still takes to come. Scripts and direct calls to the game's
 * managers share one running game, so each measurement starts from wherever the last step left
 * off.
 */
#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "core/gifts/GiftManager.h"
#include "engine/time/Time.h"
#include "services/ads/AdOverlays.h"
#include "services/ads/AdsManager.h"
#include "support/GameTest.h"

namespace {

using engine::Time;

// In seconds, which is six frames at the 0.05 s step that Launch() sets.
constexpr double Tolerance = 0.3;

// The whole game with an ad break every 20 s, which no cap delays.
class AdBreak : public GameTest {
protected:
    void Launch(const std::string& setup = {}) {
        Play(R"(include setups/ads.play
                remote InterAdShowTime 20
                remote InterAdCapTime 0
                remote RemoveAdsPopupCooldown 100000
                )" +
             setup + R"(
                include setups/launch.play
                frame 0.05)");
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }

    double SecondsUntilBreak() {
        const double start = Time::Real();
        Play("await popup AdBreakPopup 200");
        return Time::Real() - start;
    }

    // Waiting for the button to vanish as well makes sure the ad is over before the next interval
    // is timed.
    void SitThroughBreak() { Play("await button AdClose 5\n await no button AdClose 5"); }
};

TEST_F(AdBreak, NeverComesInTheFirstLaunch) {
    Launch("remote SessionShowInter 2");
    // A minute is three times the interval, so a break would have had time to appear.
    Play(R"(wait 60
            expect no popup AdBreakPopup
            expect no call mediation interstitial.show)");
}

TEST_F(AdBreak, WaitsForAShopThatIsAboutToOpen) {
    Launch();
    Play("tap Closet\n expect no popup ClosetPopup");
    // The popup is not open yet, but the tap alone must already count as blocking.
    EXPECT_TRUE(ads::HasBlockingOverlayForAdBreak());
    EXPECT_TRUE(ads::HasBlockingOverlayForRemoveAdsPrompt());
}

TEST_F(AdBreak, IsHeldBackAfterEachProtectedMoment) {
    using enum AdBreakProtectionReason;
    const std::pair<AdBreakProtectionReason, double> cases[] = {
        {OutfitUnlocked, 8}, {RoomUnlocked, 8}, {DonateClaimed, 3},
        {StoryCompleted, 5}, {HypeEnded, 5},    {RewardedCompleted, 60},
    };
    // No offer follows the breaks in this country.
    Launch(R"(setting ads.country "RU")");
    for (const auto& [reason, seconds] : cases) {
        // This leaves 2.5 s of the 20 s interval, less than the shortest protection of 3 s, so the
        // measured time is the protection's and not the interval's.
        Play("wait 17.5");
        Ads().ProtectAdBreak(reason);
        EXPECT_NEAR(SecondsUntilBreak(), seconds, Tolerance);
        SitThroughBreak();
    }
    Play("wait 2\n expect no event firebase IAP_ShowPopupNoAD_Inter");
}

TEST_F(AdBreak, LetsTheAutoClickBoosterFinishTheHypeThatItIsEarning) {
    Launch();
    GameController& game = *GameController::Instance();
    // This protection lasts 60 s, so after the 40 s wait the break is overdue but still held back.
    Ads().ProtectAdBreak(AdBreakProtectionReason::RewardedCompleted);
    Play("wait 40");
    game.StartAutoClickForDuration(600, false);
    while (game.InputHandler->HypeValueNormalized() < 0.7f) {
        // Renewing a 3 s protection every half second keeps it from lapsing while the hype builds
        // up.
        Ads().ProtectAdBreak(AdBreakProtectionReason::DonateClaimed);
        Play("wait 0.5");
    }
    // Nothing is renewed from here on, so the running booster has to hold the break back until the
    // hype begins.
    while (game.CanInteractWithGameplayUI()) {
        Play("wait 0.05\n expect no popup AdBreakPopup");
    }
    while (!game.CanInteractWithGameplayUI()) {
        Play("wait 0.05\n expect no popup AdBreakPopup");
    }
    // The end of the hype brings its own 5 s of protection, and then the overdue break comes.
    EXPECT_NEAR(SecondsUntilBreak(), 5, Tolerance);
}

TEST_F(AdBreak, StartsItsWaitAgainWhenTicketsAreBought) {
    Launch();
    Play(R"(wait 12
            press TicketShop
            press Pack1
            press StoreBuy
            await save ticket 5 2)");
    const double boughtAt = Time::Real();
    Play("press Close");
    SecondsUntilBreak();
    // About 8 s of the interval were left before the purchase; a full 20 s counted from it shows
    // that the wait began again.
    EXPECT_NEAR(Time::Real() - boughtAt, 20, Tolerance);
}

TEST_F(AdBreak, IsCalledOffByTheNoAdsGiftAndWaitsForItsEnd) {
    Launch("save isGiftUnlockedLifetime true");
    Play("until AdBreakPopup\n expect button AdBanner");
    GiftManager& gifts = *GiftManager::Instance();
    // One claim need not switch the effect on, so the gift is claimed until it does.
    while (!gifts.IsNoAdsEffectActive()) {
        gifts.ClaimGift(GiftType::NoAds);
    }
    // Longer frames shorten the run through the gift's time, and the banner's return marks its
    // end. The fine step is then restored, because the last measurement depends on it.
    Play(R"(await no popup AdBreakPopup 2
            expect no button AdBanner
            frame 0.2
            await button AdBanner 2000
            frame 0.05
            expect no call mediation interstitial.show)");
    EXPECT_FALSE(gifts.IsNoAdsEffectActive());
    EXPECT_NEAR(SecondsUntilBreak(), 20, Tolerance);
}

} // namespace
