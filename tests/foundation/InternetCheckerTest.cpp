/*
 * Follows the connectivity checker from network changes to the offline popup. The fixture records
 * each reported flip as "on" or "off", and the popup manager is added late on purpose, to show
 * that a state reached earlier is still delivered. Time is stepped, so waits stand for the
 * checker's probe intervals.
 */
#include "foundation/network/InternetChecker.h"
#include "FoundationTest.h"
#include "desktop/Install.h"
#include "engine/net/Network.h"
#include "foundation/FoundationSetup.h"
#include "foundation/ui/BasePopupSO.h"
#include "foundation/ui/UIManager.h"

using engine::Network;
using engine::Reachability;

namespace {

class InternetCheckerTest : public FoundationTest {
protected:
    InternetCheckerTest() {
        desktop::Install();
        // Registers a bare popup, so that a manager added later has something to show.
        ZORTool::UI::BasePopupSO::SetResourceDataList(
            {{PopupId::NoInternetPopup, [](engine::Object& root) { root.Add<BasePopup>(); },
              PopupRole::Overlay}});
        checker = &NewObject().Add<InternetChecker>();
        checker->OnConnectivityChanged.Add(
            {checker, [this](bool isOnline) { flips += isOnline ? "on " : "off "; }});
    }
    ~InternetCheckerTest() override { desktop::Shutdown(); }

    InternetChecker* checker = nullptr;
    std::string flips;
};

TEST_F(InternetCheckerTest, ThePopupCatchesUpWithAnOfflineStartAndLeavesWithTheNetworksReturn) {
    // With game time stopped, the checks must run on unscaled time to notice anything.
    engine::Time::SetScale(0.0f);
    Network::Set(Reachability::None);
    StepSeconds(5);
    AddPopupManager(NewObject());
    StepFrames();
    EXPECT_TRUE(UIManager::IsPopupShowing(PopupId::NoInternetPopup));

    Network::Set(Reachability::Wifi);
    StepSeconds(2.5);
    EXPECT_FALSE(UIManager::IsPopupShowing(PopupId::NoInternetPopup));
    EXPECT_EQ(flips, "off on ");
}

TEST_F(InternetCheckerTest, AFlipAfterAQuietSpellStillReachesAPopupManagerThatComesLater) {
    StepSeconds(4);
    Network::Set(Reachability::None);
    StepSeconds(3);
    ASSERT_EQ(flips, "off ");
    StepSeconds(10);
    AddPopupManager(NewObject());
    StepFrames();
    EXPECT_TRUE(UIManager::IsPopupShowing(PopupId::NoInternetPopup));
}

TEST_F(InternetCheckerTest, ComingBackFromTheBackgroundProbesAtOnce) {
    StepSeconds(0.5);
    EXPECT_TRUE(checker->IsOnline());
    // The network stays reachable and just the probe address breaks, so "off" can come only from a
    // new probe, here the one started by resuming.
    checker->probeUrl += "/nothing-here";
    App().SetPaused(true);
    App().SetPaused(false);
    StepSeconds(0.5);
    EXPECT_EQ(flips, "off ");
}

} // namespace
