/*
 * Checks when the simulated banner reports an impression. It needs a loaded strip, a wish to show
 * it, an active owner and a running app, and only time spent with all of them counts towards the
 * next refresh. Tests step to just before and just after the tenth second.
 */
#include "desktop/ads/SimulatedBanner.h"

#include "desktop/Settings.h"
#include "support/EngineTest.h"

using desktop::Settings;
using desktop::SimulatedBanner;
using platform::MediatedBanners;

namespace {

// A banner with a refresh every ten seconds, which counts the ads that it shows.
class SimulatedBannerTest : public EngineTest {
protected:
    SimulatedBannerTest()
        : banner(SimulatedBanner::Create(MediatedBanners::Position::BottomCentre)) {
        // The interval is set after the banner has been created, so the banner has to read it
        // later than that.
        Settings::Set("ads.banner.refreshSeconds", "10");
        banner.onImpression = engine::Callback<>::Unowned([this] { ++impressions; });
    }

    SimulatedBanner& banner;
    int impressions = 0;
};

TEST_F(SimulatedBannerTest, AnAdShowsOnlyWhileTheStripIsLoadedAndWantedAndItsTimeIsCounted) {
    banner.MarkLoaded();
    StepSeconds(30);
    EXPECT_EQ(impressions, 0);

    banner.SetWanted(true);
    StepFrames();
    EXPECT_EQ(impressions, 1);
    StepSeconds(9.9);
    EXPECT_EQ(impressions, 1);
    StepSeconds(0.2);
    EXPECT_EQ(impressions, 2);

    // Four seconds are left when it is hidden, and hidden time does not count.
    StepSeconds(5.9);
    banner.SetWanted(false);
    StepSeconds(60);
    EXPECT_EQ(impressions, 2);
    banner.SetWanted(true);
    StepSeconds(3.9);
    EXPECT_EQ(impressions, 2);
    StepSeconds(0.2);
    EXPECT_EQ(impressions, 3);
}

TEST_F(SimulatedBannerTest, APauseOrAnInactiveLayerStopsTheCount) {
    banner.MarkLoaded();
    banner.SetWanted(true);
    StepFrames();
    ASSERT_EQ(impressions, 1);

    StepSeconds(5);
    App().SetPaused(true);
    StepSeconds(60);
    App().SetPaused(false);
    // Five seconds before the pause and 4.9 after it make 9.9, just short of a refresh. The last
    // 0.2 brings it to 10.1.
    StepSeconds(4.9);
    EXPECT_EQ(impressions, 1);

    banner.Owner().SetActive(false);
    StepSeconds(60);
    banner.Owner().SetActive(true);
    EXPECT_EQ(impressions, 1);
    StepSeconds(0.2);
    EXPECT_EQ(impressions, 2);
}

TEST_F(SimulatedBannerTest, AnAdThatTakesTheStripAwayLeavesAWholeCountForItsReturn) {
    // The callback hides the banner from within its own impression. The next count must already be
    // a full ten seconds, or the banner's return would show an ad too early.
    banner.onImpression = engine::Callback<>::Unowned([this] {
        ++impressions;
        banner.SetWanted(false);
    });
    banner.MarkLoaded();
    banner.SetWanted(true);
    StepFrames();
    ASSERT_EQ(impressions, 1);

    banner.SetWanted(true);
    StepSeconds(9.9);
    EXPECT_EQ(impressions, 1);
    StepSeconds(0.2);
    EXPECT_EQ(impressions, 2);
}

} // namespace
