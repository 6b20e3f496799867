/*
 * Drives the ad controller, which chooses between in-house ads and mediations, through the shows,
 * failures and loads a game would cause. A scripted backend decides which source goes first and
 * how slowly it answers, and a small fake mediation stands in for the real ones. Start builds the
 * controllers after the login, so replies that affect the first requests have to be scripted
 * before it. Results are read from the callbacks heard, the requests sent, the files cached and
 * the errors logged.
 */
#include "SdkTest.h"

#include "desktop/backend/LocalBackend.h"
#include "sdk/ads/facade/TVKAdManager.h"
#include "sdk/ads/inhouse/AdInhouseController.h"

using namespace tvk;
using engine::Callback;
using engine::Files;
using engine::Json;
using testing::ElementsAre;

namespace {

// A mediation that always has an ad, and either closes it at once or throws.
class Mediation final : public engine::Component, public IAdsInterface {
public:
    explicit Mediation(bool throws) : _throws(throws) {}

    void LoadRewardedVideo() override {}
    void LoadInterstitial() override {}
    bool IsVideoRewardAdsReady() override { return true; }
    bool IsInterstitialAdsReady() override { return true; }

    // The reward callback is left unnamed and is not called, so a video shown here is heard only
    // as closed.
    void ShowVideoAds(Callback<>, Callback<> onAdClosed, Callback<> onShowFail) override {
        ShowInterstitial(onAdClosed, onShowFail);
    }

    // A failure is reported by throwing and not through the callback, so a "failed" that is heard
    // comes from the code that catches the exception.
    void ShowInterstitial(Callback<> onAdClosed, Callback<>) override {
        if (_throws) {
            throw std::runtime_error("broken mediation");
        }
        onAdClosed();
    }

private:
    bool _throws;
};

class AdFacade : public SdkTest {
protected:
    // The in-house controller has no views, so that each of its shows fails.
    void Start(const std::vector<bool>& mediationsThrow = {}) {
        LogIn();
        // The controller is added last, so the in-house controller and the mediations are already
        // on the object when it is created. The order of the list is the order of the mediations.
        engine::Scenes::Active().AddChild("Ads", [&](engine::Object& root) {
            inhouse = root.Add<AdInhouseController>();
            for (const bool throws : mediationsThrow) {
                root.Add<Mediation>(throws);
            }
            facade = root.Add<CustomAdsController>();
            facade->adInhouseController = inhouse;
        });
        // Gives the configuration and the first loads time to arrive before the test goes on.
        StepFrames(10);
    }

    void ShowVideo() {
        facade->ShowVideoAds(Note("reward"), Note("closed"), Note("failed"), Note("throttled"));
        StepFrames(3);
    }

    static void Reply(const std::string& endpoint, const std::string& body) {
        // A single object and not a list, so the reply is not limited to the next request.
        Script(endpoint, Json(Json::Object{{"body", body}}).ToString());
    }

    engine::Ref<AdInhouseController> inhouse;
    engine::Ref<CustomAdsController> facade;
};

TEST_F(AdFacade, WithNothingToShowItLoadsAndCallsNothingBack) {
    // The load is never answered, so no in-house ad becomes ready, and there is no mediation to
    // fall back on.
    Script("adLoad", R"("stall")");
    Reply("adSource", "1");
    Start();
    // Start has already sent loads of its own, so only the one added by the show is counted.
    const std::size_t loads = Requests("adLoad").size();
    ShowVideo();
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(Requests("adLoad").size(), loads + 1);

    // An interstitial straight after a video is let through, since each kind is throttled by
    // itself. The second video comes too soon and is turned away.
    facade->ShowInterstitial(nullptr, nullptr, nullptr, Note("other kind throttled"));
    ShowVideo();
    EXPECT_THAT(heard, ElementsAre("throttled"));
}

TEST_F(AdFacade, EachSourceThatFailsSaysSoBeforeTheNextShows) {
    Reply("adSource", "0");
    Start({true, false});
    ShowVideo();
    // The first failure is the in-house controller, which has no views, the second is the
    // mediation that throws, and the next mediation then shows its ad.
    EXPECT_THAT(heard, ElementsAre("failed", "failed", "closed"));
    EXPECT_EQ(TakeErrors("ShowVideoAds Exception: broken mediation"), 1);
    // The counters are sent with a delay, so time has to pass before they can be read.
    StepSeconds(PassSeconds);
    EXPECT_THAT(Counters("TVK_Ad_Issue"),
                ElementsAre("inhouse_reward_video_ex", "out_reward_video_show_ex"));
}

TEST_F(AdFacade, ABannerIsHandedOverOnceAndReported) {
    Start();
    const auto note = AdInhouseController::OpenCallback::Unowned(
        [this](const auto& creative) { heard.push_back(creative ? creative->fileName : "none"); });
    // Nothing is ready for a square ad, and the callback still runs, with no creative.
    inhouse->OnShowSquareAd(note);
    inhouse->LoadBannerAd();
    ASSERT_TRUE(StepUntil([this] { return inhouse->IsBannerAdsReady(); }));
    inhouse->OnShowBannderAd(note);
    // The first call took the banner away, so this one gets none, and only one show is reported to
    // the server.
    inhouse->OnShowBannderAd(note);
    StepFrames(3);

    EXPECT_THAT(heard, ElementsAre("none", "comet-banner.png", "none"));
    EXPECT_THAT(Sent("adAction", "body"),
                ElementsAre(R"({"campId":"comet-cakes","act":1,"type":2})"));
}

TEST_F(AdFacade, TheLastMediationThatThrowsFailsOnce) {
    Reply("adConfig", R"({"enableFirstRequestAds": false})");
    Start({true});
    ShowVideo();
    // No source follows the last mediation, so its exception must end the attempt with one failure
    // and not be reported again when the list runs out.
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_EQ(TakeErrors("broken mediation"), 1);
}

TEST_F(AdFacade, ASlowAdServerMeansMediation) {
    Script("adSource", R"("stall")");
    Start({false});
    ShowVideo();
    // Just over a second without an answer is enough for the controller to stop waiting for the
    // server and turn to the mediation.
    StepSeconds(1.1);
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(AdFacade, CreativesAreCachedUntilTheFolderReachesItsLimit) {
    Start();
    EXPECT_EQ(FilesIn("adinhouse").size(), 3u);
    EXPECT_TRUE(facade->IsRewardVideoAdsReady());
    // The folder holds three files. A limit of 4 is not reached, so the restart downloads nothing
    // and the total stays 3. A limit of 3 is reached, so the files are fetched again, which makes
    // 3 + 3 = 6.
    for (const auto& [limit, downloads] : {std::pair(4, 3u), std::pair(3, 6u)}) {
        facade->Owner().Destroy();
        // The old controllers go in this frame, before Start builds new ones over the same folder.
        StepFrames();
        Reply("adConfig", fmt::format(R"({{"fileLimitCount": {}}})", limit));
        Start();
        EXPECT_TRUE(facade->IsInterstitialReady());
        EXPECT_EQ(Requests("creative").size(), downloads);
    }
}

TEST_F(AdFacade, AServerCannotWriteOutsideTheCacheOrReadLocalFiles) {
    Reply("adConfig", R"({"enableFirstRequestAds": false})");
    Start();
    Files::Write(DataFolder() / "precious", "mine");
    // The folder has to exist, or a path that leads through it and back out would fail by itself
    // and the test would show nothing.
    Files::CreateFolder(AdsItem::Folder());
    const std::string url = desktop::LocalBackend::Origin() + "/creatives/comet-icon.png";
    // Each creative is wrong in one way only. The first has a good address but a name that leads
    // out of the folder, the second a good name but an address that points to a local file.
    const Campaign campaign{
        "evil", {{1, url, "../precious", ""}, {1, "file:///etc/hostname", "host", ""}}, ""};
    Reply("adLoad", engine::ToJson(campaign));
    inhouse->LoadIconAd();
    StepFrames(10);

    EXPECT_EQ(TakeErrors("Skipping a creative"), 2);
    EXPECT_EQ(Files::Read(DataFolder() / "precious"), "mine");
    // With both creatives skipped the campaign has nothing left to show, so no icon is offered.
    EXPECT_FALSE(inhouse->GetAdsData(TVKAdsType::Icon));
}

} // namespace
