/*
 * Asks the ad service for ads over simulated networks and checks what the caller hears and what
 * the networks were told. Outcomes are scripted through Settings, before StartAds where the start
 * or the first load must meet them, and then simulated time is stepped until the ad has ended. The
 * callbacks add words to one shared list, so a single comparison covers both their order and their
 * number. Remote settings, saved data and the journal are shared static state, so the order of the
 * lines within a test matters.
 */
#include "ServicesTest.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "desktop/ads/SimulatedAd.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "foundation/tools/ZORDebug.h"
#include "foundation/tools/ZORPrefs.h"
#include "platform/AdMediation.h"
#include "platform/NativeAdPlugin.h"
#include "services/Services.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RemoveAdsCountryGate.h"
#include "services/ads/RewardedAdPlacements.h"

using desktop::Journal;
using desktop::Settings;
using engine::Time;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The ad service over the simulated networks, in a second launch.
class AdsTest : public ServicesTest {
protected:
    AdsTest() {
        NewObject("RemoteConfig").Add<RemoteConfig>().UseLocalDefaultsForSession();
        // An interstitial is refused at a launch count of 1, so the fixture starts at 2 and the
        // test of that rule lowers it for itself.
        StaticVariables::UserData().appLaunchCount = 2;
        ZORDebug::Show();
    }

    static RemoteConfig& Remote() { return *RemoteConfig::Instance(); }
    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static auto* AdOnScreen() { return engine::Scenes::FindFirst<desktop::SimulatedAd>(); }

    // Counts what the journal holds so far, so the numbers a test expects grow as it runs; they
    // are not counts since the last check.
    static std::size_t Calls(std::string_view sink, std::string_view name) {
        return Journal::Calls(sink, name).size();
    }

    // The second at the end lets the service start and the first ads load, so a test can ask for
    // an ad straight away. It also counts towards the retry and unlock times that the tests
    // measure.
    void StartAds() {
        AddAdService(engine::Scenes::Active());
        Ads().ConfigureSession(false, Time::Real());
        StepSeconds(1);
    }

    // The callback keeps the word by value but reaches the list through the fixture, so it must
    // not run after its test has ended.
    engine::Callback<> Note(std::string word) {
        return engine::Callback<>::Unowned([this, word] { heard.push_back(word); });
    }

    // A refused request is told twice: the result is false and "failed" is heard before the call
    // returns.
    bool ShowRewarded() {
        return Ads().ShowRewarded(RewardedAdPlacements::Afk, Note("reward"), Note("closed"),
                                  Note("failed"));
    }

    // The result alone does not tell how a refusal ended: the launch rule answers with "closed",
    // the cap with "failed".
    bool ShowInterstitial() {
        return Ads().ShowInterstitial("test", Note("reward"), Note("closed"), Note("failed"));
    }

    void WaitForAd() {
        ASSERT_TRUE(StepUntil([] { return AdOnScreen() != nullptr; }));
    }

    // A full-screen ad stops the game clock, so each wait for an end also checks that the clock
    // runs again.
    void WaitForEnd() {
        ASSERT_TRUE(StepUntil([] { return !Ads().IsFullScreenAdShowing(); }));
        EXPECT_EQ(Time::Scale(), 1.0f);
    }

    // No frame passes between the two calls, so what a test checks directly afterwards was done
    // inside them.
    void LeaveAndReturn() {
        App().SetPaused(true);
        App().SetPaused(false);
    }

    Texts heard;
};

TEST(AdNames, MapGiftsAndCountries) {
    EXPECT_EQ(RewardedAdPlacements::GetGift(GiftType::X10Income), "x10_income_gift");
    // The cast passes raw numbers, a negative one among them, and the lookup must answer with the
    // no-ads placement instead of failing.
    for (const int kind : {0, 7, -1}) {
        EXPECT_EQ(RewardedAdPlacements::GetGift(static_cast<GiftType>(kind)), "noads");
    }
    // A leading blank and lower case must not hide a blocked country.
    EXPECT_TRUE(RemoveAdsCountryGate::IsUiBlocked(" ru"));
    // A blank country counts as not blocked, and the code must match as a whole: "RUS" begins with
    // a blocked code but is let through.
    for (const char* country : {"", "  ", "RUS", "UA"}) {
        EXPECT_FALSE(RemoveAdsCountryGate::IsUiBlocked(country)) << country;
    }
}

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenEarnedAndAlwaysEndsOnce) {
    struct Case {
        const char* setting;
        const char* outcome;
        Texts expected;
    };
    // A number is a delay in seconds. A reward that comes 1.5 seconds after the close still pays
    // and one after 2.5 does not, so the service stops waiting somewhere between. A close that
    // never comes does not cost a reward that was earned.
    const Case cases[] = {
        {"reward", R"("ok")", {"reward", "closed"}},
        {"reward", "1.5", {"reward", "closed"}},
        {"reward", "2.5", {"closed"}},
        {"reward", R"("stall")", {"closed"}},
        {"close", R"("stall")", {"reward", "closed"}},
        {"display", R"("fail")", {"failed"}},
        {"show", R"({"result": "fail", "error": "Thrown"})", {"failed"}},
    };
    StartAds();
    for (const auto& [setting, outcome, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", setting, outcome));
        heard.clear();
        // The brackets make a list of one outcome, which one show uses up. A bare value would stay
        // in force and spoil the cases after it.
        Settings::Set(fmt::format("ads.rewarded.{}", setting), fmt::format("[{}]", outcome));
        ShowRewarded();
        WaitForEnd();
        // This catches callbacks that come after the end, such as the reward that is 2.5 seconds
        // late, and gives the next ad time to load.
        StepSeconds(2);
        EXPECT_EQ(heard, expected);
        EXPECT_TRUE(Ads().IsAvailable(AdsType::Rewarded));
    }
    // Of all the cases, just the show call that throws leaves this error in the log.
    EXPECT_EQ(TakeErrors("Thrown"), 1);
    // The ads' own trips to the background bring no app-open ad.
    EXPECT_EQ(Calls("admob", "appOpen.show"), 0U);
}

TEST_F(AdsTest, OneAdShowsAtATimeAndHoldsTheGame) {
    StartAds();
    ASSERT_TRUE(ShowRewarded());
    WaitForAd();
    EXPECT_EQ(Time::Scale(), 0.0f);
    // Both refusals are heard at once, while the first ad is still up, which is why they stand
    // before its "closed" in the list below.
    EXPECT_FALSE(ShowRewarded());
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_EQ(Calls("mediation", "rewarded.load"), 1U);

    // Closing the ad this early forfeits the reward, so nothing but "closed" follows.
    AdOnScreen()->closeButton->Click();
    WaitForEnd();
    EXPECT_THAT(heard, ElementsAre("failed", "failed", "closed"));
}

TEST_F(AdsTest, AnAdThatIsLeftAndNeverClosesIsAbandonedWithoutReward) {
    // The close is never reported here, so coming back to the game is the service's sign that the
    // ad is gone.
    Settings::Set("ads.rewarded.close", R"("stall")");
    StartAds();
    ShowRewarded();
    WaitForAd();
    LeaveAndReturn();
    WaitForEnd();
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_TRUE(HasLogged("type=Rewarded | transactionId=1 | placement=afk_popup"));
    // The second load shows that an abandoned ad is replaced like one that closed normally.
    EXPECT_EQ(Calls("mediation", "rewarded.load"), 2U);
}

TEST_F(AdsTest, ACallbackThatThrowsDoesNotBreakTheShow) {
    StartAds();
    // The exception must be caught and logged where the reward is paid out, or the close after it
    // would be lost and the game would stay stopped.
    Ads().ShowRewarded(
        "", [] { throw std::runtime_error("Faulty caller"); }, Note("closed"));
    WaitForEnd();
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(TakeErrors("Faulty caller"), 1);
}

TEST_F(AdsTest, InterstitialsKeepToTheLaunchRuleTheCapAndTheRestAfterAReward) {
    StartAds();
    // The count is lowered after the start, so this also shows that the rule is read at each
    // request.
    StaticVariables::UserData().appLaunchCount = 1;
    EXPECT_FALSE(ShowInterstitial());
    // The caller hears the ordinary ending, so a game flow that waits for the interstitial goes
    // on.
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_TRUE(HasLogged("reason=session_not_allowed | launchCount=1 required=2"));

    StaticVariables::UserData().appLaunchCount = 2;
    heard.clear();
    ASSERT_TRUE(ShowInterstitial());
    // The cap runs from the interstitial just shown, and 59 seconds are too few. The two words of
    // that show come before the "failed" of this refusal.
    StepSeconds(59);
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(heard, ElementsAre("reward", "closed", "failed"));

    ShowRewarded();
    WaitForEnd();
    // More than 118 seconds now lie behind the interstitial, so this part measures the rest after
    // the rewarded ad: 59 seconds are refused and 61 are enough.
    StepSeconds(59);
    EXPECT_FALSE(ShowInterstitial());
    StepSeconds(2);
    EXPECT_TRUE(ShowInterstitial());
}

TEST_F(AdsTest, FailedLoadsAreRetriedThreeTimesAtDoublingDelays) {
    // This brings the native ad into use, so that its loads can be counted beside the others.
    Remote().ShowNativeAfterInters = "B";
    for (const std::string group : {"ads.rewarded", "ads.native", "admob.appOpen"}) {
        // A bare value, not a list, makes each load fail, the retries included.
        Settings::Set(group + ".load", R"("fail")");
    }
    StartAds();
    // Each pair is a step in seconds and the total of loads after it. With the second from
    // StartAds, the retries fall between 2 and 3.5, 6 and 8, and 14 and 16.5 seconds, which fits
    // delays of 2, 4 and 8 seconds plus the loads themselves. The last minute shows that no fifth
    // load follows.
    const std::pair<double, std::size_t> loadsAfter[] = {{1, 1}, {1.5, 2}, {2.5, 2}, {2, 3},
                                                         {6, 3}, {2.5, 4}, {60, 4}};
    for (const auto& [seconds, loads] : loadsAfter) {
        StepSeconds(seconds);
        SCOPED_TRACE(Time::Real());
        EXPECT_EQ(Calls("mediation", "rewarded.load"), loads);
        EXPECT_EQ(Calls("native", "load"), loads);
        EXPECT_EQ(Calls("admob", "appOpen.load"), loads);
    }
}

TEST_F(AdsTest, AMediationThatCannotStartHoldsNobodyUp) {
    Settings::Set("ads.start", R"("fail")");
    StartAds();
    // The sum takes in the simulated network's own error and the service's report of it.
    EXPECT_EQ(TakeErrors("Simulated failure") + TakeErrors("failed to start"), 2);
    // The privacy flow counts as completed although no ad can be requested, so a start that waits
    // for it is not held up.
    EXPECT_TRUE(Ads().IsAdsPrivacyFlowCompleted());
    EXPECT_FALSE(Ads().CanRequestAds());

    Ads().ShowSplashAppOpen("splash", Note("finished"));
    // The splash has already finished, and stopping the wait for it must not report that a second
    // time.
    Ads().StopWaitingForSplashAppOpen();
    EXPECT_FALSE(ShowRewarded());
    EXPECT_THAT(heard, ElementsAre("finished", "failed"));
}

TEST_F(AdsTest, TheBannerWaitsForItsUnlockAndComesBackAfterAFailedRefresh) {
    Remote().BannerUnlockTime = 10;
    ZORTool::Tools::ZORPrefs::SetBool(StringsSafeAccess::PREF_GAMEPLAY_TUT_CLAIM_COMPLETE, true,
                                      false);
    // The first refresh works and the second fails, so the banner is lost after it has been on
    // screen for a while.
    Settings::Set("ads.banner.refresh", R"(["ok", "fail"])");
    StartAds();
    // The refusal is not the end of the request: the banner appears by itself once the time is up.
    EXPECT_FALSE(Ads().ShowBanner("gameplay"));
    StepSeconds(9.9);
    EXPECT_EQ(Calls("mediation", "banner.show"), 0U);
    StepSeconds(0.2);
    EXPECT_EQ(Calls("mediation", "banner.show"), 1U);
    EXPECT_TRUE(StaticVariables::IsBannerUnlockedLifetime());

    // These seconds cover both scripted refreshes. After the failed one a new banner is created
    // and shown, without another call to ShowBanner.
    StepSeconds(65);
    EXPECT_EQ(Calls("mediation", "banner.create"), 2U);
    EXPECT_EQ(Calls("mediation", "banner.show"), 2U);
}

// The unlock counts real time, and that runs on while the game is in the background.
TEST_F(AdsTest, TheBannerUnlockCountsTheTimeAway) {
    Remote().BannerUnlockTime = 10;
    ZORTool::Tools::ZORPrefs::SetBool(StringsSafeAccess::PREF_GAMEPLAY_TUT_CLAIM_COMPLETE, true,
                                      false);
    StartAds();
    EXPECT_FALSE(Ads().ShowBanner("gameplay"));
    StepSeconds(4);
    // So that no app-open ad covers the return.
    Ads().NotifyPurchaseStarted();
    App().SetPaused(true);
    StepSeconds(5.8);
    App().SetPaused(false);
    // The steps add up to 4 + 5.8 + 0.05 = 9.85 seconds, just short of the 10, and the next one
    // makes 10.05. If the time away did not count, the banner would still be missing then.
    StepSeconds(0.05);
    EXPECT_EQ(Calls("mediation", "banner.show"), 0U);
    StepSeconds(0.2);
    EXPECT_EQ(Calls("mediation", "banner.show"), 1U);
}

TEST_F(AdsTest, AReturnBringsAnAppOpenAdUnlessCappedOrBackFromAPurchase) {
    StartAds();
    // The notice covers one return: the first brings no ad, the second does.
    Ads().NotifyPurchaseStarted();
    LeaveAndReturn();
    EXPECT_FALSE(Ads().IsFullScreenAdShowing());

    LeaveAndReturn();
    WaitForAd();
    // As when a gift runs out during the ad, which must not cost it its close.
    Ads().RefreshRemoveAdsState();
    WaitForEnd();
    EXPECT_FALSE(HasLogged("Abandoned"));

    StepSeconds(30);
    LeaveAndReturn();
    EXPECT_TRUE(HasLogged("Skip AOA placement=app_foreground reason=frequency_cap"));
    EXPECT_EQ(Calls("admob", "appOpen.show"), 1U);
}

TEST_F(AdsTest, AnAppOpenAdGoesStaleAfterFourHours) {
    StartAds();
    // The wall clock jumps while the game's own time stands still. The ad was loaded during
    // StartAds, so it is now at least four hours old, and the return must find it unusable and set
    // off a second load.
    engine::WallClock::Set(engine::WallClock::UtcNow() + engine::TimeSpan::FromHours(4));
    LeaveAndReturn();
    EXPECT_TRUE(HasLogged("reason=sdk_busy_or_not_ready"));
    StepSeconds(1);
    EXPECT_EQ(Calls("admob", "appOpen.load"), 2U);
    EXPECT_TRUE(Ads().IsAvailable(AdsType::AppOpen));
}

TEST_F(AdsTest, RemovingAdsUnderAnAppOpenAdLetsTheGameGoOn) {
    StartAds();
    Ads().ShowAppOpen("test", Note("closed"), Note("failed"));
    WaitForAd();
    StaticVariables::SetIsRemoveAds(true);
    // No time is stepped after the flag is set, so setting it must itself end the ad, report the
    // close and start the clock.
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(AdsTest, ARewardThatIsTooLateDoesNotPayForAnInterstitial) {
    // The times are made to overlap. The reward comes 3 seconds after the close, when the service
    // has stopped waiting, and the interstitial needs 2 seconds to fail. The reward thus arrives
    // while the interstitial is the current ad and must not be taken for its own.
    Settings::Set("ads.rewarded.reward", "3");
    Settings::Set("ads.interstitial.display", R"({"result": "fail", "delay": 2})");
    StartAds();
    ShowRewarded();
    WaitForEnd();
    ASSERT_TRUE(ShowInterstitial());
    WaitForEnd();
    EXPECT_THAT(heard, ElementsAre("closed", "failed"));
}

TEST_F(AdsTest, TheSplashAdShowsOnceItHasLoaded) {
    // The load takes longer than the second in StartAds, so the splash is asked for before there
    // is an ad to show.
    Settings::Set("admob.appOpen.load", "3");
    StartAds();
    Ads().ShowSplashAppOpen("splash", Note("finished"));
    EXPECT_FALSE(Ads().HasSplashAppOpenStarted());
    WaitForAd();
    // Once the ad is on screen, this call must change nothing: "finished" waits for the ad's end.
    Ads().StopWaitingForSplashAppOpen();
    EXPECT_THAT(heard, IsEmpty());
    WaitForEnd();
    EXPECT_THAT(heard, ElementsAre("finished"));
}

TEST_F(AdsTest, AnInterstitialPaysAfterItsEndcardEvenIfAdsAreRemovedDuringIt) {
    Remote().ShowNativeAfterInters = "B";
    // Without a cap the second pass can show its interstitial right after the first.
    Remote().InterAdCapTime = 0;
    StartAds();
    // The pass that removes ads has to come last, because the flag would keep the other from
    // showing one.
    for (const bool removesAds : {false, true}) {
        heard.clear();
        ASSERT_TRUE(ShowInterstitial());
        // By now the interstitial is over and its native endcard is up, with the background behind
        // it. The reward and the close are held back until that has ended too.
        StepSeconds(5);
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_TRUE(Ads()._aoaBg->IsActiveSelf());
        StaticVariables::SetIsRemoveAds(removesAds);
        WaitForEnd();
        EXPECT_THAT(heard, ElementsAre("reward", "closed"));
        EXPECT_FALSE(Ads()._aoaBg->IsActiveSelf());
        StepSeconds(1);
        EXPECT_EQ(AdOnScreen(), nullptr);
    }
    EXPECT_EQ(Calls("native", "show"), 2U);
}

TEST_F(AdsTest, ANativeAdEndsWhateverThePluginDoes) {
    // Each case names the step at which the plugin goes wrong, what happens there and the ending
    // the caller must hear. A stalled display ends as a failure, a stalled close as a normal
    // close.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"display", R"(["stall"])", "failed"}, {"display", R"(["fail"])", "failed"},
        {"show", R"(["fail"])", "failed"},     {"state", R"(["fail"])", "failed"},
        {"close", R"(["stall"])", "closed"},
    };
    // This lets ShowAppOpen use the native ad, and a cap of zero lets the cases follow one another
    // at once.
    Remote().NativeAOATier = "B";
    Remote().AOACapTime = 0;
    StartAds();
    for (const auto& [setting, outcome, ending] : cases) {
        SCOPED_TRACE(setting + outcome);
        heard.clear();
        Settings::Set("ads.native." + setting, outcome);
        Ads().ShowAppOpen("test", Note("closed"), Note("failed"));
        StepSeconds(6);
        EXPECT_THAT(heard, ElementsAre(ending));
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_TRUE(Ads().IsAvailable(AdsType::Native));
    }
    // Each failure cost its slot.
    EXPECT_EQ(Calls("native", "init"), 5U);
}

TEST_F(AdsTest, WithoutThePluginAnInterstitialEndsAtOnce) {
    platform::Service<platform::NativeAdPlugin>::Remove();
    // An endcard is still asked for, but there is no plugin to show it. The reward and the close
    // must then follow the interstitial directly, within 3.5 seconds, when with an endcard nothing
    // has been heard even after 5.
    Remote().ShowNativeAfterInters = "B";
    StartAds();
    EXPECT_FALSE(Ads().IsAvailable(AdsType::Native));
    ShowInterstitial();
    StepSeconds(3.5);
    EXPECT_THAT(heard, ElementsAre("reward", "closed"));
}

} // namespace
