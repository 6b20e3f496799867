#pragma once

#include "sdk/ads/facade/AdOuthousePresenter.h"

#include <limits>

namespace tvk {

class AdInhouseController;
class AdsCoordinator;

// Where an app asks for a rewarded video or an interstitial, without knowing where it comes from.
// Its mediation sources are the IAdsInterface components on its object and below.
class TVKAdManager : public engine::Component {
public:
    // Both may be left empty.
    engine::Ref<AdInhouseController> adInhouseController;
    engine::Ref<AdOuthouseView> adOuthouseView;
    // In real time. A request that follows sooner on one of its kind is refused.
    float minSecondsBetweenVideoAdShows = 2.0f;
    float minSecondsBetweenInterstitialAdShows = 2.0f;

    virtual bool IsRewardVideoAdsReady();
    virtual bool IsInterstitialReady();
    virtual bool CanShowAds(const std::string& adsName);

    // When there is no ad to show, none of the callbacks runs.
    virtual void ShowVideoAds(engine::Callback<> onUserEarnedReward,
                              engine::Callback<> onAdClosed = {},
                              engine::Callback<> onShowFail = {},
                              engine::Callback<> onThrottleError = {});
    virtual void ShowInterstitial(engine::Callback<> onShowCompleted = {},
                                  engine::Callback<> onAdClosed = {},
                                  engine::Callback<> onShowFail = {},
                                  engine::Callback<> onThrottleError = {});

    void AddAdOutHouseController(engine::Ref<IAdsInterface> controller);

protected:
    TVKAdManager() = default;

    void OnCreated() override { EnsureInitialized(); }
    void OnFirstFrame() override { EnsureInitialized(); }

private:
    static constexpr double Never = -std::numeric_limits<double>::infinity();

    void EnsureInitialized();
    void Initialize();
    static bool TryConsumeAdShowCooldown(double& last, float minSeconds,
                                         const engine::Callback<>& onThrottleError,
                                         std::string_view label);

    std::unique_ptr<AdOuthousePresenter> _presenter;
    engine::Ref<AdsCoordinator> _coordinator;
    bool _isInitialized = false;
    double _lastVideoAdShowRequestRealtime = Never;
    double _lastInterstitialAdShowRequestRealtime = Never;
};

// The facade as an app has it: the first one stays across scenes, and later ones remove themselves.
class CustomAdsController final : public TVKAdManager {
public:
    // Null until one has had its first frame.
    static CustomAdsController* Instance() { return instance.Get(); }

private:
    void OnFirstFrame() override;

    static inline engine::Ref<CustomAdsController> instance;
};

} // namespace tvk
