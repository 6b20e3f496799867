#pragma once

#include "engine/scene/Delegate.h"

namespace tvk {

// A source of rewarded videos.
class IVideoRewardAd {
public:
    virtual ~IVideoRewardAd() = default;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed,
                              engine::Callback<> onShowFail) = 0;
};

// A source of interstitials.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;

    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(engine::Callback<> onAdClosed, engine::Callback<> onShowFail) = 0;
};

// A source of ads behind the facade. A load returns at once, and ready means that a show would
// start now. A show ends in onAdClosed or in onShowFail, which may come at once or later.
class IAdsInterface : public IVideoRewardAd, public IInterstitialAd {};

} // namespace tvk
