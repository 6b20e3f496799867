#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/IAdsInterface.h"

namespace tvk {

// Where an app would wire a mediation to the ad facade. As it stands it never has an ad.
class SampleAdSource : public engine::Component, public IAdsInterface {
public:
    void LoadRewardedVideo() override {}
    bool IsVideoRewardAdsReady() override { return false; }
    void ShowVideoAds(engine::Callback<>, engine::Callback<>, engine::Callback<>) override {}

    bool IsInterstitialAdsReady() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial(engine::Callback<>, engine::Callback<>) override {}
};

class SampleIronSourceAdsController final : public SampleAdSource {};
class SampleMAXAdsController final : public SampleAdSource {};

} // namespace tvk
