#include "SdkTest.h"

#include "engine/prefs/Prefs.h"
#include "sdk/ads/admob/AdmobAdsRouter.h"
#include "sdk/ads/admob/AdmobAdsRouterSettingsHelper.h"
#include "sdk/ads/admob/AdmobStartUp.h"
#include "sdk/samples/SampleAppOpenRouterController.h"

using namespace tvk;
using desktop::Settings;
using engine::Callback;
using engine::Json;
using engine::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int AppOpen = 1;
constexpr int Inter = 3;
constexpr int Reward = 5;

struct Unit {
    const char* name;
    const char* id;
    int format;
};

// An ad library whose loads bring neither an ad nor an error.
class SilentLibrary final : public platform::AdMob {
public:
    void RaiseEventsOnMainThread() override {}
    void Initialize(Callback<const platform::AdMobInitializationStatus&> onDone) override {
        onDone({});
    }
    void LoadAppOpen(const std::string&, LoadCallback<platform::AppOpenAd> onDone) override {
        onDone(nullptr, std::nullopt);
    }
    void LoadInterstitial(const std::string&,
                          LoadCallback<platform::InterstitialAd> onDone) override {
        onDone(nullptr, std::nullopt);
    }
    void LoadRewarded(const std::string&, LoadCallback<platform::RewardedAd> onDone) override {
        onDone(nullptr, std::nullopt);
    }
};

class Admob : public SdkTest {
protected:
    void Start(const std::vector<Unit>& units) {
        Json::Array list;
        for (const Unit& unit : units) {
            list.push_back(Json::Object{
                {"adName", unit.name}, {"adUnitId", unit.id}, {"adFormat", unit.format}});
        }
        WriteSdkSettings(
            Json(Json::Object{{"appId", "app"}, {"androidAdmobUnitIds", list}}).ToString());
        StartSdk();
        TVKAdmobInitialization::InitAdmobSDK();
    }

    void Configure(const std::string& admobConfig) {
        const Json reply = Json::Object{{"data", R"({"admobConfig": )" + admobConfig + "}"}};
        Settings::Set("backend.replies.config", reply.ToString());
        Client().GetConfig(nullptr);
        StepFrames(3);
    }

    // The units of the calls that the ad library has had.
    static std::vector<std::string> Units(std::string_view call) {
        std::vector<std::string> units;
        for (const desktop::JournalEntry& entry : desktop::Journal::Calls("admob", call)) {
            units.push_back(entry.Param("unit"));
        }
        return units;
    }

    // The whole seconds between the next rewarded loads of a unit.
    std::vector<int> SecondsBetweenLoads(const std::string& unit, int seconds) {
        std::vector<int> gaps;
        std::optional<double> last;
        std::ptrdiff_t seen = 0;
        for (const double end = engine::Time::Game() + seconds; engine::Time::Game() < end;) {
            App().Step(0.05);
            const std::ptrdiff_t count = std::ranges::count(Units("rewarded.load"), unit);
            if (std::exchange(seen, count) != count) {
                if (last) {
                    gaps.push_back(static_cast<int>(engine::Time::Game() - *last));
                }
                last = engine::Time::Game();
            }
        }
        return gaps;
    }
};

class Router : public Admob {
protected:
    void StartWithOneUnit() {
        Start({{"RewardAll", "all", Reward}, {"InterstitialBackfill", "inter", Inter}});
    }

    void StartWithSeveralUnits() {
        Start({{"RewardAll", "all", Reward},
               {"RewardHigh", "high", Reward},
               {"RewardMedium", "medium", Reward},
               {"InterstitialBackfill", "inter", Inter}});
    }

    static TvkAdmobAdsRouter& AddRouter() { return NewObject().Add<TvkAdmobAdsRouter>(); }
};

TEST_F(Admob, TheSetUpIsReportedAfterTheLogin) {
    Start({{"RewardAll", "all", Reward}});
    TVKAdmobInfo::SetAdmobInfo();
    LogIn();
    StepSeconds(1);
    EXPECT_TRUE(TVKAdmobInitialization::IsInitSuccess());
    std::string bodies;
    for (const desktop::JournalEntry& request : desktop::Journal::Calls("backend")) {
        bodies += request.Param("body");
    }
    EXPECT_THAT(bodies, HasSubstr(R"("admobAppId":"admob-app-android","adUnits":[{"adName")"));
    EXPECT_THAT(bodies,
                HasSubstr(R"("version":"simulated","otherData":{"pluginVersion":"0.0.0.6")"));
}

TEST_F(Admob, SlotsGiveTheirIdsByPriorityOnlyBehindAFilledGate) {
    Start({{" RewardAll ", "B", Reward},
           {"RewardHigh", "old", Reward},
           {"RewardHigh", "A", Reward},
           {"RewardMedium", "A", Reward},
           {"RewardMedium", "wrong family", Inter},
           {"InterHigh", "no gate", Inter}});
    std::vector<std::string> rewarded;
    std::vector<std::string> interstitial;
    AdmobAdsRouterSettingsHelper::ResolveFromTvkSettings(rewarded, interstitial);
    EXPECT_THAT(rewarded, ElementsAre("A", "B"));
    EXPECT_THAT(interstitial, ElementsAre());
}

TEST_F(Router, ShowsTheBestUnitThatIsReady) {
    Settings::Set("admob.units.high", R"("fail")");
    StartWithSeveralUnits();
    auto& router = AddRouter();
    router.ShowVideoAds(nullptr, nullptr, Note("too early"));
    StepSeconds(1);
    EXPECT_FALSE(router.IsRewardHighReady());
    router.ShowVideoAds(Note("reward"), Note("closed"), Note("failed"));
    StepSeconds(5);

    EXPECT_THAT(Units("rewarded.show"), ElementsAre("medium"));
    EXPECT_THAT(heard, ElementsAre("too early", "reward", "closed"));
    EXPECT_TRUE(router.IsRewardMediumReady());
    router.Owner().Destroy();
    StepFrames();
    EXPECT_THAT(Units("rewarded.destroy"), ElementsAre("medium", "all", "medium"));
}

TEST_F(Router, AShowStartedInsideACallbackKeepsItsOwn) {
    StartWithSeveralUnits();
    auto& router = AddRouter();
    StepSeconds(1);
    const auto showAgain = [&] { router.ShowVideoAds(nullptr, Note("second closed"), nullptr); };
    router.ShowVideoAds(nullptr, Callback<>::Unowned(showAgain), nullptr);
    StepSeconds(9);
    EXPECT_THAT(heard, ElementsAre("second closed"));
}

TEST_F(Router, SeveralUnitsBackOffAndGiveUp) {
    Settings::Set("admob.units.high", R"("fail")");
    StartWithSeveralUnits();
    Configure(R"({"retryMaxReward": 4})");
    AddRouter();
    EXPECT_THAT(SecondsBetweenLoads("high", 40), ElementsAre(2, 4, 8));
    EXPECT_TRUE(HasLogged("Reward LOAD give up (retryMaxReward) id=high loadFailCount=4"));
}

TEST_F(Router, OneUnitRetriesForEver) {
    Settings::Set("admob.rewarded.load", R"("fail")");
    StartWithOneUnit();
    AddRouter();
    EXPECT_THAT(SecondsBetweenLoads("all", 195), ElementsAre(10, 20, 40, 60, 60));
}

TEST_F(Router, ALoadWithNeitherAdNorErrorHasFailed) {
    platform::Service<platform::AdMob>::Install<SilentLibrary>();
    StartWithOneUnit();
    AddRouter();
    StepSeconds(11);
    EXPECT_TRUE(HasLogged("Reward LOAD FAIL id=all retry=2 nextRetryIn=20s"));

    AdmobInterstitialAppOpen waterfall("open");
    waterfall.LoadAd();
    EXPECT_FALSE(waterfall.IsReady());
    EXPECT_TRUE(HasLogged("[InterAppOpen] Load failed id=open"));
}

TEST_F(Router, ALoadThatTimedOutMayStillSucceed) {
    Settings::Set("admob.rewarded.load", "5");
    StartWithOneUnit();
    Configure(R"({"timeoutLoadRewardSeconds": 2})");
    auto& router = AddRouter();
    StepSeconds(3);
    EXPECT_TRUE(HasLogged("[AdMob|One] Reward LOAD TIMEOUT id=all attempt=1 timeout=2s"));
    StepSeconds(3);
    EXPECT_TRUE(router.IsVideoRewardAdsReady());
}

TEST_F(Router, OneUnitDoesNotReloadAfterADisplayFailure) {
    Settings::Set("admob.interstitial.display", R"("fail")");
    StartWithOneUnit();
    auto& router = AddRouter();
    StepSeconds(1);
    router.ShowInterstitial(Note("closed"), Note("failed"));
    StepSeconds(2);
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_EQ(Units("interstitial.load").size(), 1u);
}

TEST_F(Router, TuningIsCachedAndOnlyItsOptionalFieldsOutliveTheNext) {
    Prefs::SetString("Prefs_AdmobAdsRouter_AdmobConfig",
                     R"({"retryDelay": 0, "isAutoLoadRewardVideo": false})");
    StartWithOneUnit();
    auto& router = AddRouter();
    EXPECT_EQ(router.GetAdmobConfig().retryDelay, 1);
    Configure(R"({"enableShowRewardInter":false})");
    StepSeconds(1);

    EXPECT_EQ(router.GetAdmobConfig().retryDelay, 2);
    EXPECT_THAT(Units("rewarded.load"), ElementsAre());
    EXPECT_THAT(Units("interstitial.load"), ElementsAre("inter"));
    EXPECT_FALSE(router.IsInterstitialAdsReady());
    Configure(R"({"retryDelay": "soon"})");
    EXPECT_EQ(TakeErrors("Cannot read admobConfig"), 1);
    EXPECT_EQ(Prefs::GetString("Prefs_AdmobAdsRouter_AdmobConfig", ""),
              R"({"enableShowRewardInter":false})");
}

TEST_F(Router, TheLoadDisableWindowHoldsLoadsBackUntilItEnds) {
    StartWithOneUnit();
    AdmobAdsRouter::SaveLocalDisableLoadReward(engine::TimeSpan::FromSeconds(3));
    auto& router = AddRouter();
    StepSeconds(2);
    router.LoadRewardedVideo();
    EXPECT_THAT(Units("rewarded.load"), ElementsAre());
    StepSeconds(2);
    router.LoadRewardedVideo();
    EXPECT_THAT(Units("rewarded.load"), ElementsAre("all"));
}

class Launch : public Admob {
protected:
    // For a player who has launched before, and whose ads are therefore loaded ahead.
    SampleAppOpenRouterController& AddRouter(const char* interstitialSlot = "InterOpenAll") {
        Prefs::SetInt("isNewUser", 0);
        Prefs::SetInt("CanPreLoadAOA", 1);
        Start({{"AppOpen", "open", AppOpen}, {interstitialSlot, "inter", Inter}});
        auto& router = NewObject().Add<SampleAppOpenRouterController>();
        router.popupOverlayOpenAds = overlay;
        StepFrames();
        return router;
    }

    static int CountReports(std::string_view type) {
        const auto isOfType = [&](const desktop::JournalEntry& event) {
            return event.Param("type") == type;
        };
        return std::ranges::count_if(desktop::Journal::Events("backend", "ads_tracking"), isOfType);
    }

    engine::Object& overlay = NewObject("Overlay");
};

TEST_F(Launch, TheBarRushesForTheLegacyUnitWhoseEventsAreReportedOnce) {
    auto& router = AddRouter("InterAppOpen");
    std::vector<float> lengths;
    std::vector<Callback<>> endings;
    const auto bar = [&](float, float seconds, Callback<> onDone) {
        lengths.push_back(seconds);
        endings.push_back(onDone);
    };
    router.BeginOpenAppAdLoadingFlow(1, AppOpenRouter::ApplyProgress::Unowned(bar), Note("done"));
    StepSeconds(1);
    EXPECT_THAT(lengths, ElementsAre(6.0f, 0.1f));
    for (const Callback<>& end : endings) {
        end();
    }
    LogIn();
    StepSeconds(2 * PassSeconds);

    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_THAT(Units("interstitial.show"), ElementsAre("inter"));
    EXPECT_THAT(Units("appOpen.show"), ElementsAre());
    for (const char* type : {"show_success", "revenue_paid", "hidden"}) {
        EXPECT_EQ(CountReports(type), 1) << type;
    }
}

TEST_F(Launch, AnAppOpenAdThatHasPaidIsKeptUntilItCloses) {
    Prefs::SetInt("app_open_is_inter", 0);
    auto& router = AddRouter();
    StepSeconds(1);
    router.ShowFirst(Note("done"));
    StepSeconds(1);
    EXPECT_EQ(Units("appOpen.load").size(), 2u);
    EXPECT_THAT(Units("appOpen.destroy"), ElementsAre());
    EXPECT_TRUE(overlay.IsActiveSelf());
    StepSeconds(3);
    EXPECT_THAT(Units("appOpen.destroy"), ElementsAre("open"));
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_FALSE(overlay.IsActiveSelf());
}

TEST_F(Launch, CompletesOnceWhenTheAppOpenAdDoesNotComeUp) {
    Prefs::SetInt("app_open_is_inter", 0);
    auto& router = AddRouter();
    const std::function<void()> mishaps[] = {
        [&] { router.SetCanShowAOA(false); },
        [] { Settings::Set("admob.appOpen.show", R"(["fail"])"); },
        [] { Settings::Set("admob.appOpen.display", R"(["fail"])"); },
    };
    for (const auto& mishap : mishaps) {
        heard.clear();
        router.SetCanShowAOA(true);
        router.PreLoadAd();
        StepSeconds(1);
        ASSERT_TRUE(router.IsReady());
        router.ShowFirst(Note("done"));
        mishap();
        StepSeconds(1);
        EXPECT_THAT(heard, ElementsAre("done"));
        EXPECT_FALSE(overlay.IsActiveSelf());
        EXPECT_TRUE(router.IsClosed());
    }
}

} // namespace
