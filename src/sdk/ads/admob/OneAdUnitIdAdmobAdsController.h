#pragma once

#include "sdk/ads/admob/AdmobAdsController.h"

namespace tvk {

// Holds one ad of each format, and retries a failed load for ever. While the tuning has ads
// switched off it goes on loading, but shows nothing.
class OneAdUnitIdAdmobAdsController final : public AdmobAdsController {
public:
    OneAdUnitIdAdmobAdsController() : AdmobAdsController("[AdMob|One]") {}

    // Only the first id counts.
    void SetRewardAdUnitIds(const std::vector<std::string>& adUnitIds) override;
    void SetInterstitialAdUnitIds(const std::vector<std::string>& adUnitIds) override;

    void ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed,
                      engine::Callback<> onShowFail) override;
    void ShowInterstitial(engine::Callback<> onAdClosed, engine::Callback<> onShowFail) override;

    // In seconds, after so many failures in a row.
    static int GetRetryDelay(int retryCount);

private:
    void Load(const AdmobFormat& format) override;
    void OnLoadEnded(AdUnit& unit, std::shared_ptr<Ad> ad,
                     const std::optional<platform::AdError>& error) override;
    void OnClosed(AdUnit& unit, const Ad& ad) override;
    void OnDisplayFailed(AdUnit& unit) override;

    void SetFirstId(const AdmobFormat& format, std::vector<std::string> adUnitIds);
    void OnLoadFailed(AdUnit& unit, const std::string& message);
    void Show(const AdmobFormat& format, ShowCallbacks callbacks);

    std::map<AdType, int> _retryAttempts;
    // One set for both formats, which stays after it has been used.
    ShowCallbacks _callbacks;
};

} // namespace tvk
