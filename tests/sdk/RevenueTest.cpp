/*
 * Checks which ad revenue reaches Firebase, AppsFlyer and the backend, and in what form. The tests
 * call a tracker directly and then read the desktop journal, which keeps a list for each sink.
 * Firebase and AppsFlyer entries can be read at once, but backend events leave with a background
 * pass, so time must be stepped before they are counted.
 */
#include "SdkTest.h"
#include "sdk/revenue/AdmobMediationTracking.h"
#include "sdk/revenue/AdmobMediationTrackingWithoutAdjust.h"
#include "sdk/revenue/FirebaseImpressionTracking.h"
#include "sdk/revenue/MaxMediationTrackingWithoutAdjust.h"

#include <cmath>

using desktop::Journal;

namespace {

class RevenueTest : public SdkTest {
protected:
    RevenueTest() {
        // The hook is static and one test turns it off, so it is set afresh for each test.
        tvk::FirebaseImpressionTracking::isFirebaseReady = [] { return true; };
        LogIn();
    }

    static std::string Level() { return "House2"; }

    std::vector<desktop::JournalEntry> BackendImpressions() {
        StepSeconds(PassSeconds);
        return Journal::Events("backend", "ad_impression_log");
    }
};

TEST_F(RevenueTest, MediatedRevenueReachesAllThreeSinksUnlessItIsNoAmount) {
    // Zero is the only one of the four that is both finite and not negative, which is why a single
    // event per sink is expected.
    for (const double revenue : {std::nan(""), HUGE_VAL, -1.0, 0.0}) {
        const platform::MediationAdInfo adInfo{"unit", " ", "", revenue};
        tvk::MaxMediationTrackingWithoutAdjust::LogImpression(adInfo, "banner", &Level, "gameplay");
    }
    const auto firebase = Journal::Events("firebase", "ad_impression");
    ASSERT_EQ(firebase.size(), 1U);
    EXPECT_EQ(firebase[0].Param("ad_source"), "na");
    EXPECT_EQ(firebase[0].Param("ad_unit_name"), "Banner");

    const auto appsflyer = Journal::Events("appsflyer");
    ASSERT_EQ(appsflyer.size(), 1U);
    EXPECT_EQ(appsflyer[0].Param("placement"), "gameplay");

    const auto backend = BackendImpressions();
    ASSERT_EQ(backend.size(), 1U);
    EXPECT_EQ(backend[0].Param("targetLevel"), "House2");
}

TEST_F(RevenueTest, TheOlderAdmobTrackerRoundsCoarselyAndLeavesOutAppsflyer) {
    std::shared_ptr<platform::AppOpenAd> ad;
    using Loaded = platform::AdMob::LoadCallback<platform::AppOpenAd>;
    platform::Service<platform::AdMob>::Get()->LoadAppOpen(
        "unit", Loaded::Unowned([&ad](auto loaded, const auto& /*error*/) { ad = loaded; }));
    ASSERT_TRUE(StepUntil([&] { return ad != nullptr; }));

    const platform::AdValue value{1500, "EUR"};
    const tvk::TrackingSources sources{.getTargetLevel = &Level};
    tvk::AdmobMediationTracking::LogImpression(ad.get(), value, "unit", sources);
    EXPECT_THAT(Journal::Events("appsflyer"), testing::IsEmpty());

    // With Firebase not ready, the second call adds nothing there and its count stays at 1, while
    // the backend still reaches 2.
    tvk::FirebaseImpressionTracking::isFirebaseReady = [] { return false; };
    tvk::AdmobMediationTrackingWithoutAdjust::LogImpression(ad.get(), value, "unit", sources, "");
    EXPECT_EQ(Journal::Events("appsflyer").size(), 1U);
    EXPECT_EQ(Journal::Events("firebase", "ad_impression").size(), 1U);
    EXPECT_EQ(BackendImpressions().size(), 2U);

    // 1500 millionths are 0.0015. The older tracker's result has passed through float, so it
    // equals the widened 0.0015f and differs slightly from the double.
    EXPECT_EQ(tvk::AdmobMediationTrackingWithoutAdjust::GetAdmobRevenue(value), 0.0015);
    EXPECT_EQ(tvk::AdmobMediationTracking::GetAdmobRevenue(value), static_cast<double>(0.0015f));
}

} // namespace
