/*
 * Drives the AdMob side of the SDK against a simulated ad library and reads the outcome from the
 * journal of library calls, the log, the backend events and the words that callbacks leave in
 * heard. A typical test scripts the library through Settings, starts the SDK with a list of ad
 * units, adds a router or builds a wrapper, then steps simulated time. Scripts, cached preferences
 * and tuning have to be in place before the step that reads them, so the order of the opening
 * lines of a test matters. Router tests run against a one-unit and a several-units controller,
 * whose delays, retry limits and switches differ.
 */
#include "SdkTest.h"

#include "desktop/ads/SimulatedAd.h"
#include "engine/prefs/Prefs.h"
#include "engine/values/Text.h"
#include "sdk/ads/admob/AdmobAdsRouter.h"
#include "sdk/ads/admob/AdmobAdsRouterSettingsHelper.h"
#include "sdk/ads/admob/AdmobStartUp.h"
#include "sdk/ads/appopen/TVKAdmobAppOpenCounterLog.h"
#include "sdk/samples/SampleAppOpenRouterController.h"

using namespace tvk;
using desktop::Settings;
using engine::Callback;
using engine::Json;
using engine::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Written as adFormat into the settings. A unit whose format does not fit the family of its slot
// is left out when slots are resolved.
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
        // Reports completion within the call, with a default status, so that code waiting for the
        // initialization goes on.
        onDone({});
    }
    void LoadAppOpen(const std::string&, LoadCallback<platform::AppOpenAd> onDone) override {
        // Runs the callback before the load method returns. Callers therefore get their answer
        // inside their own load call, without any frame in between.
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
        // The unit list has to be written before StartSdk runs. Tests that hand unit ids straight
        // to a wrapper pass an empty list.
        WriteSdkSettings(
            Json(Json::Object{{"appId", "app"}, {"androidAdmobUnitIds", list}}).ToString());
        StartSdk();
        TVKAdmobInitialization::InitAdmobSDK();
    }

    void Configure(const std::string& admobConfig) {
        // The tuning is JSON inside a JSON string: {"retryMaxReward": 4} becomes a data text of
        // {"admobConfig": {"retryMaxReward": 4}}. Because the argument is pasted in as it stands,
        // a test can also pass values of the wrong type.
        const Json reply = Json::Object{{"data", R"({"admobConfig": )" + admobConfig + "}"}};
        Settings::Set("backend.replies.config", reply.ToString());
        Client().GetConfig(nullptr);
        // The reply arrives over the following frames, so the tuning is in force once this method
        // returns. It needs a started client.
        StepFrames(3);
    }

    // The units of the calls that the ad library has had.
    static std::vector<std::string> Units(std::string_view call) {
        // Keeps journal order and repeats, so the same list serves to check the sequence of units
        // and to count calls.
        std::vector<std::string> units;
        for (const desktop::JournalEntry& entry : desktop::Journal::Calls("admob", call)) {
            units.push_back(entry.Param("unit"));
        }
        return units;
    }

    // The whole seconds between the next rewarded loads of a unit.
    std::vector<int> SecondsBetweenLoads(const std::string& unit, int seconds) {
        // Holds one entry fewer than the loads seen, because the first load has no predecessor to
        // measure from.
        std::vector<int> gaps;
        std::optional<double> last;
        std::ptrdiff_t seen = 0;
        for (const double end = engine::Time::Game() + seconds; engine::Time::Game() < end;) {
            // Polling in steps of 0.05 seconds notices a load slightly late. The cast to int drops
            // that remainder, so a measured 2.05 counts as 2.
            App().Step(0.05);
            const std::ptrdiff_t count = std::ranges::count(Units("rewarded.load"), unit);
            // The exchange stores the new count and returns the old one, so the branch runs on a
            // step that brought a load. As seen starts at 0, loads made before this method was
            // called register on the first step.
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
    // With a single unit for each format the router works through the controller that logs as
    // [AdMob|One].
    void StartWithOneUnit() {
        Start({{"RewardAll", "all", Reward}, {"InterstitialBackfill", "inter", Inter}});
    }

    // More than one unit in a format brings in the controller that logs as [AdMob|Multi].
    void StartWithSeveralUnits() {
        Start({{"RewardAll", "all", Reward},
               {"RewardHigh", "high", Reward},
               {"RewardMedium", "medium", Reward},
               {"InterstitialBackfill", "inter", Inter}});
    }

    // Puts the router on an object of its own, so a test can end its life with Owner().Destroy().
    static TvkAdmobAdsRouter& AddRouter() { return NewObject().Add<TvkAdmobAdsRouter>(); }
};

TEST_F(Admob, TheSetUpIsReportedAfterTheLogin) {
    Start({{"RewardAll", "all", Reward}});
    // Set while nobody is logged in, so the information has to be held back until the login has
    // gone through.
    TVKAdmobInfo::SetAdmobInfo();
    LogIn();
    StepSeconds(1);
    EXPECT_TRUE(TVKAdmobInitialization::IsInitSuccess());
    // The two expected fragments may travel in different requests, so the bodies are joined before
    // they are searched.
    std::string bodies;
    for (const desktop::JournalEntry& request : desktop::Journal::Calls("backend")) {
        bodies += request.Param("body");
    }
    EXPECT_THAT(bodies, HasSubstr(R"("admobAppId":"admob-app-android","adUnits":[{"adName")"));
    EXPECT_THAT(bodies,
                HasSubstr(R"("version":"simulated","otherData":{"pluginVersion":"0.0.0.6")"));
}

TEST_F(Admob, SlotsGiveTheirIdsByPriorityOnlyBehindAFilledGate) {
    // The names and repeats exercise the rules. " RewardAll " is trimmed, the later RewardHigh
    // replaces "old" with "A", and RewardMedium keeps "A" because an interstitial format cannot
    // fill it. High, medium and all then give A, A, B, and dropping the repeat leaves A, B. On the
    // interstitial side InterHigh alone is filled, which is not enough to open that list.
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
    // No time has passed since the router was added, so no ad is there and the failure callback
    // runs.
    router.ShowVideoAds(nullptr, nullptr, Note("too early"));
    StepSeconds(1);
    EXPECT_FALSE(router.IsRewardHighReady());
    router.ShowVideoAds(Note("reward"), Note("closed"), Note("failed"));
    // Long enough for the ad to be shown and closed and for its unit to load again.
    StepSeconds(5);

    // The high unit failed to load, so the medium one is next in priority, ahead of "all".
    EXPECT_THAT(Units("rewarded.show"), ElementsAre("medium"));
    EXPECT_THAT(heard, ElementsAre("too early", "reward", "closed"));
    EXPECT_TRUE(router.IsRewardMediumReady());
    router.Owner().Destroy();
    StepFrames();
    // The first "medium" is the ad that was shown and closed. The other two were still held when
    // the owner went: the unused "all" and the reloaded "medium". The high unit never had an ad to
    // destroy.
    EXPECT_THAT(Units("rewarded.destroy"), ElementsAre("medium", "all", "medium"));
}

TEST_F(Router, AShowStartedInsideACallbackKeepsItsOwn) {
    StartWithSeveralUnits();
    auto& router = AddRouter();
    StepSeconds(1);
    const auto showAgain = [&] { router.ShowVideoAds(nullptr, Note("second closed"), nullptr); };
    // The second show begins while the closing callback of the first is still running. If the
    // router cleared its stored callbacks after that call instead of before it, "second closed"
    // would be lost. The lambda is a local that outlives both shows, as an unowned callback needs.
    router.ShowVideoAds(nullptr, Callback<>::Unowned(showAgain), nullptr);
    StepSeconds(9);
    EXPECT_THAT(heard, ElementsAre("second closed"));
}

TEST_F(Router, SeveralUnitsBackOffAndGiveUp) {
    Settings::Set("admob.units.high", R"("fail")");
    StartWithSeveralUnits();
    // Comes before AddRouter, so that the limit already holds for the first load.
    Configure(R"({"retryMaxReward": 4})");
    AddRouter();
    // The delay starts at the default of 2 seconds and doubles. Four loads have three gaps between
    // them, 2, 4 and 8, and the fourth failure reaches retryMaxReward, so the rest of the 40
    // seconds stays quiet.
    EXPECT_THAT(SecondsBetweenLoads("high", 40), ElementsAre(2, 4, 8));
    EXPECT_TRUE(HasLogged("Reward LOAD give up (retryMaxReward) id=high loadFailCount=4"));
}

TEST_F(Router, OneUnitRetriesForEver) {
    Settings::Set("admob.rewarded.load", R"("fail")");
    StartWithOneUnit();
    AddRouter();
    // The delay doubles from 10 seconds and is capped at 60. The five gaps add up to 190 seconds,
    // which fits in 195, while a sixth would end at 250.
    EXPECT_THAT(SecondsBetweenLoads("all", 195), ElementsAre(10, 20, 40, 60, 60));
}

TEST_F(Admob, TheWaterfallTakesALoadWithNeitherAdNorErrorAsFailed) {
    // Installed before Start, so that the initialization and the later loads go to this library.
    platform::Service<platform::AdMob>::Install<SilentLibrary>();
    Start({});
    AdmobInterstitialAppOpen waterfall("open");
    waterfall.LoadAd();
    // Needs no stepping, because the library has answered inside LoadAd.
    EXPECT_FALSE(waterfall.IsReady());
    EXPECT_TRUE(HasLogged("[InterAppOpen] Load failed id=open"));
}

TEST_F(Router, ALoadThatTimedOutMayStillSucceed) {
    Settings::Set("admob.rewarded.load", "5");
    StartWithOneUnit();
    Configure(R"({"timeoutLoadRewardSeconds": 2})");
    auto& router = AddRouter();
    // The load takes 5 seconds and times out after 2, so at second 3 it has been given up but has
    // not yet arrived.
    StepSeconds(3);
    EXPECT_TRUE(HasLogged("[AdMob|One] Reward LOAD TIMEOUT id=all attempt=1 timeout=2s"));
    // At second 6 the ad can only come from the first load: one started at the timeout would
    // arrive at second 7 at the earliest. A timeout must therefore not make the router deaf to the
    // late answer.
    StepSeconds(3);
    EXPECT_TRUE(router.IsVideoRewardAdsReady());
}

TEST_F(Router, TuningIsCachedAndOnlyItsOptionalFieldsOutliveTheNext) {
    // Stored before the router exists, as an earlier run would have left it. The router starts
    // from this text until a configuration arrives.
    Prefs::SetString("Prefs_AdmobAdsRouter_AdmobConfig",
                     R"({"retryDelay": 0, "isAutoLoadRewardVideo": false})");
    StartWithOneUnit();
    auto& router = AddRouter();
    // The cached 0 is raised to 1, the lowest delay accepted.
    EXPECT_EQ(router.GetAdmobConfig().retryDelay, 1);
    Configure(R"({"enableShowRewardInter":false})");
    StepSeconds(1);

    // The new tuning does not name retryDelay, so the field returns to its default of 2 instead of
    // keeping the cached value. The optional isAutoLoadRewardVideo does survive, which is why no
    // rewarded load follows.
    EXPECT_EQ(router.GetAdmobConfig().retryDelay, 2);
    EXPECT_THAT(Units("rewarded.load"), ElementsAre());
    EXPECT_THAT(Units("interstitial.load"), ElementsAre("inter"));
    // An interstitial has been loaded, yet the router does not report it as ready while
    // enableShowRewardInter is false.
    EXPECT_FALSE(router.IsInterstitialAdsReady());
    // A value of the wrong type is refused as a whole, and the last readable text stays in the
    // cache.
    Configure(R"({"retryDelay": "soon"})");
    EXPECT_EQ(TakeErrors("Cannot read admobConfig"), 1);
    EXPECT_EQ(Prefs::GetString("Prefs_AdmobAdsRouter_AdmobConfig", ""),
              R"({"enableShowRewardInter":false})");
}

TEST_F(Router, TheLoadDisableWindowHoldsLoadsBackUntilItEnds) {
    StartWithOneUnit();
    // The three seconds start before the router is added, so the window covers the router's own
    // first load as well as explicit calls.
    AdmobAdsRouter::SaveLocalDisableLoadReward(engine::TimeSpan::FromSeconds(3));
    auto& router = AddRouter();
    StepSeconds(2);
    router.LoadRewardedVideo();
    EXPECT_THAT(Units("rewarded.load"), ElementsAre());
    // Four seconds have passed by now, one more than the window, so the same call goes through.
    StepSeconds(2);
    router.LoadRewardedVideo();
    EXPECT_THAT(Units("rewarded.load"), ElementsAre("all"));
}

// One format under one controller. Only the unit "X" is of that format.
struct Pairing {
    bool hasSeveralUnits;
    bool isRewarded;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of Pairing.
void PrintTo(const Pairing& pairing, std::ostream* out) {
    *out << (pairing.hasSeveralUnits ? "several " : "one ")
         << (pairing.isRewarded ? "rewarded" : "interstitial");
}

class EachController : public Router, public testing::WithParamInterface<Pairing> {
protected:
    // Leaves the router with a login, its tuning applied and one second of running time, enough
    // for an ordinary first load to finish.
    void Boot(const std::string& admobConfig = "{}") {
        const auto [isSeveral, isRewarded] = GetParam();
        std::vector<Unit> units = {{"RewardAll", isRewarded ? "X" : "other", Reward},
                                   {"InterstitialBackfill", isRewarded ? "other" : "X", Inter}};
        // The extra unit goes to the format that is not under test. It still brings in the
        // several-units controller, while X stays alone in its own format, so counting the calls
        // of that format is the same as counting those of X.
        if (isSeveral) {
            units.push_back(isRewarded ? Unit{"InterHigh", "high", Inter}
                                       : Unit{"RewardHigh", "high", Reward});
        }
        Start(units);
        LogIn();
        // Precedes AddRouter so that timeouts and delays already apply to the first load.
        Configure(admobConfig);
        router = AddRouter();
        StepSeconds(1);
    }

    static bool IsSeveral() { return GetParam().hasSeveralUnits; }

    // "$" is the format's word in the log, "%" its short word and "@" its name at the stand-in.
    static std::string Worded(std::string text) {
        // Lets one expectation serve both formats: "Load_%_Timeout|X" becomes
        // "Load_Inter_Timeout|X" or "Load_Reward_Timeout|X". The three signs are replaced wherever
        // they occur, so a text cannot contain them for their own sake.
        const bool isRewarded = GetParam().isRewarded;
        text = engine::Replace(text, "$", isRewarded ? "Reward" : "Interstitial");
        text = engine::Replace(text, "%", isRewarded ? "Reward" : "Inter");
        return engine::Replace(text, "@", isRewarded ? "rewarded" : "interstitial");
    }

    void ExpectLines(const std::vector<std::string>& lines) const {
        for (const std::string& line : lines) {
            const std::string whole =
                (IsSeveral() ? "[AdMob|Multi] " : "[AdMob|One] ") + Worded(line);
            EXPECT_TRUE(HasLogged(whole)) << whole;
        }
    }

    static std::size_t Count(const std::string& call) { return Units(Worded(call)).size(); }

    void Load() {
        GetParam().isRewarded ? router->LoadRewardedVideo() : router->LoadInterstitial();
    }

    // The reward callback stays null, so both formats leave the same words in heard.
    void Show() {
        if (GetParam().isRewarded) {
            router->ShowVideoAds(nullptr, Note("closed"), Note("failed"));
        } else {
            router->ShowInterstitial(Note("closed"), Note("failed"));
        }
    }

    engine::Ref<TvkAdmobAdsRouter> router;
};

INSTANTIATE_TEST_SUITE_P(AndFormat, EachController,
                         testing::Values(Pairing{false, false}, Pairing{false, true},
                                         Pairing{true, false}, Pairing{true, true}));

TEST_P(EachController, LogsAndReportsTheLifeOfAnAd) {
    Boot(R"({"delayLoadAfterHiddenSeconds": 5})");
    Show();
    StepSeconds(1);
    // The simulated ad is an object in the scene, so its click handler can be called directly
    // while it is on screen.
    engine::Scenes::FindAll<desktop::SimulatedAd>().at(0)->onClicked();
    EXPECT_TRUE(router->IsRewardOrInterClicked());
    StepSeconds(4);
    // Five seconds after the show the one-unit controller has loaded again, while the
    // several-units one is still holding back. delayLoadAfterHiddenSeconds acts on the latter.
    EXPECT_EQ(Count("@.load"), IsSeveral() ? 1u : 2u);
    // Leaves room for the delayed reload and for the queued events to reach the backend.
    StepSeconds(2 * PassSeconds);

    // Revenue comes in millionths: 12500 / 1000000 = 0.0125. Attempt 2 is the reload after the ad
    // closed.
    ExpectLines({"$ LOAD START id=X attempt=2", "$ LOAD SUCCESS id=X", "$ SHOW id=X",
                 "$ REVENUE_PAID id=X valueMicros=12500 revenue=0.0125"});
    std::vector<std::string> reports;
    for (const auto& event : desktop::Journal::Events("backend", "ads_tracking")) {
        // The other units load too, and their events would upset the list.
        if (event.Param("adUnitId") == "X") {
            EXPECT_EQ(event.Param("adType"),
                      GetParam().isRewarded ? "videoReward" : "interstitial");
            reports.push_back(event.Param("type"));
        }
    }
    // The order of arrival is left open. load and load_success appear twice because X was loaded
    // again.
    EXPECT_THAT(reports, testing::UnorderedElementsAre("load", "load_success", "show",
                                                       "show_success", "revenue_paid", "click",
                                                       "hidden", "load", "load_success"));
}

TEST_P(EachController, LogsLoadsThatFailOrTimeOut) {
    // The first load gets no answer, which forces the timeout. The two after it fail outright.
    Settings::Set("admob.units.X", R"(["stall", "fail", "fail"])");
    Boot(Worded(R"({"timeoutLoad%Seconds": 2, "retryMax%": 2, "retryDelay": 3})"));
    StepSeconds(2);
    Load();
    StepSeconds(1);
    // In the several-units controller one of these calls meets a retry that is already queued. It
    // must not start a second load next to it, and the SKIP line records that.
    Load();
    StepSeconds(2 * PassSeconds);

    ExpectLines({"$ LOAD TIMEOUT id=X attempt=1 timeout=2s"});
    if (IsSeveral()) {
        ExpectLines({GetParam().isRewarded ? "LoadRewardedVideo count=1 ids=[X]"
                                           : "LoadInterstitial count=1 ids=[X]",
                     "$ LOAD FAIL id=X msg=Simulated failure",
                     "$ LOAD retry scheduled id=X delay=3s",
                     "$ SKIP immediate load (retry queued) id=X",
                     "$ LOAD give up (retryMax%) id=X loadFailCount=2"});
    } else {
        // 20 seconds is the second step of this controller's own 10, 20, 40 sequence, so the
        // configured retryDelay of 3 has no effect here.
        ExpectLines({"$ LOAD FAIL id=X retry=2 nextRetryIn=20s msg=Simulated failure"});
    }
    EXPECT_THAT(Counters("AdmobAdsRouter_Issue"), ElementsAre(Worded("Load_%_Timeout|X")));
}

TEST_P(EachController, TakesALoadWithNeitherAdNorErrorAsFailed) {
    platform::Service<platform::AdMob>::Install<SilentLibrary>();
    Boot();
    // Together with the second in Boot this makes 11, enough for the one-unit controller's first
    // retry after 10 seconds.
    StepSeconds(10);
    if (IsSeveral()) {
        ExpectLines({"$ LOAD callback success path but ad=null id=X"});
    } else {
        ExpectLines({"$ LOAD OK callback but ad=null id=X"});
    }
    ExpectLines({"$ LOAD START id=X attempt=2"});
}

TEST_P(EachController, CountsShowsThatFailAndOnlySeveralUnitsReloadAfterOne) {
    // Two different failures are scripted, once each: the first hits the call to show, the second
    // comes after that call was accepted. They are counted under different names.
    Settings::Set(Worded("admob.@.show"), R"(["fail"])");
    Settings::Set(Worded("admob.@.display"), R"(["fail"])");
    Boot();
    Show();
    EXPECT_EQ(TakeErrors("Simulated failure"), 1);
    // The failed show has used up the ad, so this one finds nothing ready until Load brings
    // another.
    Show();
    Load();
    StepSeconds(1);
    Show();
    StepSeconds(PassSeconds);

    EXPECT_THAT(heard, ElementsAre("failed", "failed", "failed"));
    // Both controllers make the load from Boot and the one asked for by Load. The several-units
    // controller makes one more by itself.
    EXPECT_EQ(Count("@.load"), IsSeveral() ? 3u : 2u);
    EXPECT_THAT(Counters("AdmobAdsRouter_Issue"),
                ElementsAre(Worded("Show_%_Exception|X"), Worded("Show_%_NotReady"),
                            Worded("Display_Failed_%|X")));
}

TEST_P(EachController, SwitchedOffSeveralUnitsStillShowAndOneStillLoads) {
    Boot();
    // Arrives after Boot, so an ad is already loaded when the switch goes off.
    Configure(R"({"enableShowRewardInter": false})");
    Show();
    StepSeconds(4);
    Load();
    // The switch works at opposite ends. Several units show the ad they hold but load no more,
    // which leaves the count at 1. One unit refuses to show but still obeys Load, which makes 2.
    EXPECT_THAT(heard, ElementsAre(IsSeveral() ? "closed" : "failed"));
    EXPECT_EQ(Count("@.load"), IsSeveral() ? 1u : 2u);
}

TEST_P(EachController, KeepsTheAdOnScreenThroughALoadAndDestroysEachAdOnce) {
    Boot();
    Show();
    // Asked for while the first ad is on screen. The new ad has to be stored without destroying
    // the visible one.
    Load();
    StepSeconds(1);
    EXPECT_EQ(Count("@.load"), 2u);
    EXPECT_EQ(Count("@.destroy"), 0u);
    StepSeconds(4);
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(Count("@.destroy"), 1u);

    Show();
    // The second ad is on screen when its router goes. The total of 2 shows that it is released,
    // and that closing and teardown do not both destroy it.
    router->Owner().Destroy();
    StepSeconds(5);
    EXPECT_EQ(Count("@.destroy"), 2u);
}

TEST_F(Admob, TheWaterfallShowsItsFirstReadyUnitAndKeepsTheRest) {
    Settings::Set("admob.units.A", R"("fail")");
    Start({});
    // The empty id and the repeated "A" are dropped, leaving A, B, C.
    AdmobInterstitialAppOpen waterfall(std::vector<std::string>{"A", "", "B", "A", "C"});
    // With nothing loaded the callback still runs, so a caller waiting on it is not stuck.
    waterfall.ShowAd(Note("nothing"));
    waterfall.LoadAd();
    StepSeconds(1);
    waterfall.ShowAd(Note("finished"));
    // B is on screen and gets a fresh ad, while C still has an unused one and is skipped.
    waterfall.LoadAd();
    StepSeconds(1);
    EXPECT_THAT(Units("interstitial.destroy"), ElementsAre());
    StepSeconds(3);
    waterfall.DestroyAd();

    EXPECT_THAT(heard, ElementsAre("nothing", "finished"));
    // The first B was shown and closed. DestroyAd then releases the reloaded B and the C that was
    // never used.
    EXPECT_THAT(Units("interstitial.destroy"), ElementsAre("B", "B", "C"));
    for (const std::string line :
         {"Waterfall order (3): A → B → C",
          "Show skipped (no ready ad). waterfall=[A, B, C] loadedKeys=[]",
          "LoadAd start waterfall=[A, B, C]", "Load request id=A",
          "Load failed id=A msg=Simulated failure", "Load success id=B",
          "Show id=B (first ready in waterfall order)", "Load replace stale instance id=B",
          "Load skip (already ready) id=C", "Destroy id=C"}) {
        EXPECT_TRUE(HasLogged("[InterAppOpen] " + line)) << line;
    }
}

TEST_F(Admob, AnAppWithoutARouterGetsOneWrapperOfEachKindAndEachCounterOnce) {
    Start({});
    LogIn();
    // The second round must change nothing: it logs two errors, loads go out for "first", and the
    // counter is sent once.
    for (const char* unit : {"first", "second"}) {
        AdmobAppOpen::Init(unit);
        AdmobInterstitialAppOpen::Init(std::string(unit));
        TVKAdmobAppOpenCounterLog::CounterFirstLoad();
    }
    AdmobAppOpen::Instance()->LoadAd();
    AdmobInterstitialAppOpen::Instance()->LoadAd();
    StepSeconds(PassSeconds);

    EXPECT_EQ(TakeErrors("InterstitialFirstLaunch is existed!"), 2);
    EXPECT_THAT(Units("appOpen.load"), ElementsAre("first"));
    EXPECT_THAT(Units("interstitial.load"), ElementsAre("first"));
    EXPECT_THAT(Counters("AdmobAppOpen_LoadAd"), ElementsAre("01.First_Load"));
}

class Launch : public Admob {
protected:
    // For a player who has launched before, and whose ads are therefore loaded ahead.
    SampleAppOpenRouterController& AddRouter(const char* interstitialSlot = "InterOpenAll") {
        // Both preferences are written before the router is added, so that it finds them when it
        // starts.
        Prefs::SetInt("isNewUser", 0);
        Prefs::SetInt("CanPreLoadAOA", 1);
        Start({{"AppOpen", "open", AppOpen}, {interstitialSlot, "inter", Inter}});
        auto& router = NewObject().Add<SampleAppOpenRouterController>();
        // Handed over before the first frame in which the new component runs.
        router.popupOverlayOpenAds = overlay;
        StepFrames();
        return router;
    }

    static int CountReports(std::string_view type) {
        const auto isOfType = [&](const desktop::JournalEntry& event) {
            return event.Param("type") == type;
        };
        // Counts events of the type across ad units, so an expected 1 also rules out a duplicate
        // under another unit.
        return std::ranges::count_if(desktop::Journal::Events("backend", "ads_tracking"), isOfType);
    }

    engine::Object& overlay = NewObject("Overlay");
};

TEST_F(Launch, TheBarRushesForTheLegacyUnitWhoseEventsAreReportedOnce) {
    auto& router = AddRouter("InterAppOpen");
    std::vector<float> lengths;
    std::vector<Callback<>> endings;
    // Stores the endings instead of running them, so the test decides when the bar is full.
    const auto bar = [&](float, float seconds, Callback<> onDone) {
        lengths.push_back(seconds);
        endings.push_back(onDone);
    };
    router.BeginOpenAppAdLoadingFlow(1, AppOpenRouter::ApplyProgress::Unowned(bar), Note("done"));
    StepSeconds(1);
    // The bar first gets 6 seconds. Once the ad has loaded it is asked to finish in 0.1.
    EXPECT_THAT(lengths, ElementsAre(6.0f, 0.1f));
    // The ending of the long bar is outdated by now but runs too. Even so, there must be one show
    // and one "done".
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
    // Makes the router use the app-open unit. The test before this one leaves the preference unset
    // and gets the interstitial.
    Prefs::SetInt("app_open_is_inter", 0);
    auto& router = AddRouter();
    StepSeconds(1);
    router.ShowFirst(Note("done"));
    StepSeconds(1);
    // The next ad is requested while the first is still on screen, so storing it must not destroy
    // the visible one.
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
        // Needed again on every round, because the first mishap leaves the permission switched
        // off.
        router.SetCanShowAOA(true);
        router.PreLoadAd();
        StepSeconds(1);
        ASSERT_TRUE(router.IsReady());
        router.ShowFirst(Note("done"));
        // Comes after ShowFirst has returned and still takes effect, so the ad is shown on a later
        // frame and not inside the call.
        mishap();
        StepSeconds(1);
        // Whichever way the show is prevented, the caller hears back once and the overlay does not
        // stay up.
        EXPECT_THAT(heard, ElementsAre("done"));
        EXPECT_FALSE(overlay.IsActiveSelf());
        EXPECT_TRUE(router.IsClosed());
    }
}

} // namespace
