#pragma once

#include "sdk/ads/admob/AdmobAdsController.h"

namespace tvk {

// Loads all ad units of a format side by side, and shows the ready one of the highest priority.
// Each unit retries by itself, ever more slowly, until the tuning has it give up.
class MultipleAdUnitIdAdmobAdsController final : public AdmobAdsController {
public:
    MultipleAdUnitIdAdmobAdsController() : AdmobAdsController("[AdMob|Multi]") {}

    void SetRewardAdUnitIds(const std::vector<std::string>& adUnitIds) override;
    void SetInterstitialAdUnitIds(const std::vector<std::string>& adUnitIds) override;

    // An ad that is held is shown even while the tuning has ads switched off.
    void ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed,
                      engine::Callback<> onShowFail) override;
    void ShowInterstitial(engine::Callback<> onAdClosed, engine::Callback<> onShowFail) override;

private:
    void Load(const AdmobFormat& format) override;
    void OnLoadEnded(AdUnit& unit, std::shared_ptr<Ad> ad,
                     const std::optional<platform::AdError>& error) override;
    void OnClosed(AdUnit& unit, const Ad& ad) override;
    void OnDisplayFailed(AdUnit& unit) override;

    void TryStartLoad(AdUnit& unit);
    void OnLoadFailed(AdUnit& unit);
    float GetRetryDelayPow(int failCount) const;
    engine::Task CoRetryLoad(AdUnit& unit, float delay);

    void Show(const AdmobFormat& format, const ShowCallbacks& callbacks);
    std::vector<AdUnit*> BuildReadyList(const AdmobFormat& format);
    static void CheckLoadedConsistency(const AdUnit& unit);

    std::map<AdType, ShowCallbacks> _callbacks;
};

} // namespace tvk
