#pragma once

#include "desktop/ads/DesktopBanners.h"
#include "desktop/ads/DesktopFullScreenAds.h"

namespace desktop {

// Stands in for the ad mediation. Settings: the outcome "ads.start" (a failure throws, as the real
// one never reports any) and the text "ads.country".
class DesktopAdMediation final : public platform::AdMediation, public engine::Referable {
public:
    void Initialize() override;

    platform::MediatedFullScreenAds& Interstitials() override { return _interstitials; }
    platform::MediatedFullScreenAds& RewardedAds() override { return _rewardedAds; }
    platform::MediatedBanners& Banners() override { return _banners; }

private:
    engine::Task FinishStart(float seconds);

    DesktopFullScreenAds _interstitials{"interstitial", AdKind::Interstitial};
    DesktopFullScreenAds _rewardedAds{"rewarded", AdKind::Rewarded};
    DesktopBanners _banners;
};

} // namespace desktop
