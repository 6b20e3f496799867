/*
 * Drives the ad facade first with its built-in stub and then with a fake provider that answers at
 * once. Shown placements, failure reasons and finished requests are all appended to one string, so
 * a single comparison checks both what happened and in which order.
 */
#include "foundation/ads/AdFacade.h"
#include "FoundationTest.h"
#include "foundation/GameHooks.h"

using ZORTool::SDK::AdType;

namespace {

// Has everything but a rewarded ad, and notes what it is asked to load.
class Network final : public ZORTool::SDK::IAdsProvider {
public:
    void Init(Done onInitialized) override { onInitialized(); }
    bool IsReady(AdType type) const override { return type != AdType::Rewarded; }
    void ShowRewarded(const std::string&, Done onSuccess, Done) override { onSuccess(); }
    void ShowInterstitial(const std::string&, Done onClosed, Done) override { onClosed(); }
    // Fails although IsReady accepts this type, which gives the facade a failure that appears only
    // during the show.
    void ShowAppOpen(const std::string&, Done, Done onFail) override { onFail(); }
    void ShowBanner(const std::string&) override { hasBanner = true; }
    void HideBanner() override { hasBanner = false; }
    void Load(AdType type) override { loads.push_back(type); }

    std::vector<AdType> loads;
    bool hasBanner = false;
};

class AdFacadeTest : public FoundationTest {
protected:
    AdFacadeTest() {
        ads.OnAdShown.Add(
            {&ads, [this](AdType, const std::string& where) { story += where + " "; }});
        ads.OnAdFailed.Add(
            {&ads, [this](AdType, const auto&, const std::string& why) { story += why + " "; }});
    }

    // Must stay declared before done, whose initializer takes the address of the object behind
    // this reference.
    AdFacade& ads = NewObject().Add<AdFacade>();
    std::shared_ptr<Network> network = std::make_shared<Network>();
    std::string story;
    engine::Callback<> done{&ads, [this] { story += "done "; }};
};

// The blank placement is reported as "unknown". Both later requests fail at once as busy, and a
// single "done" follows.
TEST_F(AdFacadeTest, TheStubRewardsAfterItsDelayAndIsBusyMeanwhile) {
    ads.ShowRewarded("  ", done);
    ads.ShowRewarded("second", done);
    ads.ShowInterstitial("third", done);
    StepSeconds(0.2);
    EXPECT_EQ(story, "busy busy unknown done ");
}

// Requests go out at 0, 31 and 62 seconds: the second falls within the cooldown, the third after
// it. A refused interstitial and a failed app-open ad still run done, but a rewarded ad that is
// not ready does not, since done would grant the reward.
TEST_F(AdFacadeTest, ARealProviderIsHeldToTheCooldownAndItsFailuresAreNamed) {
    ads.SetProvider(network);
    for (const char* where : {" first ", "second", "third"}) {
        ads.ShowInterstitial(where, done);
        StepSeconds(31);
    }
    ads.ShowRewarded("gift", done);
    ads.ShowAppOpen("start", done);
    EXPECT_EQ(story,
              "first done cooldown_or_not_ready done third done not_ready show_failed done ");
    EXPECT_FALSE(ads.IsShowingAd());
}

TEST_F(AdFacadeTest, RemovingAdsLeavesOnlyTheRewardedOnes) {
    ads.SetProvider(network);
    ads.ShowBanner("banner");
    GameHooks::isRemoveAds = [] { return true; };
    // Forgets earlier load requests, so the last comparison covers just the calls below.
    network->loads.clear();
    ads.ShowBanner("again");
    ads.ShowInterstitial("break", done);
    ads.Preload(AdType::Interstitial);
    ads.Preload(AdType::Rewarded);
    EXPECT_EQ(story, "banner done ");
    EXPECT_FALSE(network->hasBanner);
    EXPECT_EQ(network->loads, std::vector{AdType::Rewarded});
}

} // namespace
