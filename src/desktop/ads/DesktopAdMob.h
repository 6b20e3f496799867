#pragma once

#include "platform/AdMob.h"

namespace desktop {

// Stands in for Google Mobile Ads. Settings: the outcome "admob.initialize", and the groups
// "admob.appOpen", "admob.interstitial" and "admob.rewarded" (see AdShow.h); "admob.units.<unit>"
// takes the place of a group's ".load" for one unit. Journal: the calls "<format>.load",
// "<format>.show" and "<format>.destroy" of "admob".
class DesktopAdMob final : public platform::AdMob, public engine::Referable {
public:
    // Here they come on no other.
    void RaiseEventsOnMainThread() override;
    void Initialize(engine::Callback<const platform::AdMobInitializationStatus&> onDone) override;

    void LoadAppOpen(const std::string& adUnitId,
                     LoadCallback<platform::AppOpenAd> onDone) override;
    void LoadInterstitial(const std::string& adUnitId,
                          LoadCallback<platform::InterstitialAd> onDone) override;
    void LoadRewarded(const std::string& adUnitId,
                      LoadCallback<platform::RewardedAd> onDone) override;

private:
    void WatchAppState();

    engine::AnyRef _appStateWatcher;
};

} // namespace desktop
