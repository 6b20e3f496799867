/*
 * Connects the mediation SDK's events to the interstitial, rewarded and banner handlers, and
 * reports ad revenue. Registration happens once per subscription, and each format's handlers sit
 * behind a filter on ad unit and disposal, so they need not check either themselves. Unregistering
 * drops the subscription and allows a new registration. Revenue of both full-screen formats goes
 * through one method, which picks unit, type and placement by format.
 */
#include "engine/values/Text.h"
#include "platform/AdMediation.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "sdk/revenue/MaxMediationTrackingWithoutAdjust.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenShowContext.h"

void AdsManager::RegisterMaxCallbacks() {
    auto* mediation = platform::Service<platform::AdMediation>::Get();
    // The order matters: without a mediation service the exchange is not reached, so the flag
    // stays false and a later call can still register.
    if (!mediation || std::exchange(_maxCallbacksRegistered, true)) {
        return;
    }
    // Every handler below is added with this subscription as its owner, which gives
    // UnregisterMaxCallbacks a single object to reset.
    engine::Referable* subscription = &_maxSubscription.emplace();
    mediation->onInitialized.Add(
        {subscription, [this](const std::string& countryCode) { OnMaxInitialized(countryCode); }});

    // A handler hears only of the unit of its own format.
    const auto listen = [this, subscription](auto& event, const std::string& unit, auto handler) {
        // The unit is captured by reference and read at each event, so it must name a string that
        // outlives the subscription, such as the members passed below; a local string would
        // dangle. The handler is captured by value. The variadic details let one filter serve
        // events with no arguments, an error or paid-ad data.
        const auto filter = [this, &unit, handler](const std::string& adUnitId,
                                                   const auto&... details) {
            if (!_isDisposed && IsAdUnit(adUnitId, unit)) {
                (this->*handler)(details...);
            }
        };
        event.Add({subscription, filter});
    };

    platform::MediatedFullScreenAds& interstitials = mediation->Interstitials();
    const std::string& interstitial = _maxInterstitialAndroid;
    listen(interstitials.onLoaded, interstitial, &AdsManager::OnInterstitialLoaded);
    listen(interstitials.onLoadFailed, interstitial, &AdsManager::OnInterstitialLoadFailed);
    listen(interstitials.onDisplayed, interstitial, &AdsManager::OnInterstitialDisplayed);
    listen(interstitials.onClicked, interstitial, &AdsManager::OnInterstitialClicked);
    listen(interstitials.onDisplayFailed, interstitial, &AdsManager::OnInterstitialDisplayFailed);
    listen(interstitials.onHidden, interstitial, &AdsManager::OnInterstitialHidden);
    listen(interstitials.onRevenuePaid, interstitial, &AdsManager::OnInterstitialRevenuePaid);

    platform::MediatedFullScreenAds& rewardedAds = mediation->RewardedAds();
    const std::string& rewarded = _maxRewardedAndroid;
    listen(rewardedAds.onLoaded, rewarded, &AdsManager::OnRewardedLoaded);
    listen(rewardedAds.onLoadFailed, rewarded, &AdsManager::OnRewardedLoadFailed);
    listen(rewardedAds.onDisplayed, rewarded, &AdsManager::OnRewardedDisplayed);
    listen(rewardedAds.onClicked, rewarded, &AdsManager::OnRewardedClicked);
    listen(rewardedAds.onDisplayFailed, rewarded, &AdsManager::OnRewardedDisplayFailed);
    listen(rewardedAds.onHidden, rewarded, &AdsManager::OnRewardedHidden);
    listen(rewardedAds.onRewardReceived, rewarded, &AdsManager::OnRewardedReceivedReward);
    listen(rewardedAds.onRevenuePaid, rewarded, &AdsManager::OnRewardedRevenuePaid);

    platform::MediatedBanners& banners = mediation->Banners();
    listen(banners.onLoaded, _maxBannerAndroid, &AdsManager::OnBannerLoaded);
    listen(banners.onLoadFailed, _maxBannerAndroid, &AdsManager::OnBannerLoadFailed);
    listen(banners.onClicked, _maxBannerAndroid, &AdsManager::OnBannerClicked);
    listen(banners.onRevenuePaid, _maxBannerAndroid, &AdsManager::OnBannerRevenuePaid);
}

void AdsManager::UnregisterMaxCallbacks() {
    _maxSubscription.reset();
    // Cleared together with the subscription; left set, it would make the next
    // RegisterMaxCallbacks return without adding handlers.
    _maxCallbacksRegistered = false;
}

void AdsManager::ReportFullScreenRevenue(AdsType type, const PaidAdInfo& adInfo) {
    const bool isRewarded = type == AdsType::Rewarded;
    // Without ad info there is no amount to report, so this step is skipped, while the impression
    // below is still logged.
    if (adInfo) {
        tvk::TVKAdTracking::OnAdRevenuePaid(
            tvk::AdPlatform::Applovin,
            isRewarded ? tvk::AdType::videoReward : tvk::AdType::interstitial,
            isRewarded ? _maxRewardedAndroid : _maxInterstitialAndroid, adInfo->revenue);
    }
    // Revenue can be reported when no show of this type is active. The format's usual placement
    // then stands in for the one of the show.
    const ShowPtr show = GetActiveContext(type);
    const std::string usual(isRewarded ? ads::RewardedPlacement : AdBreakInterstitialPlacement);
    tvk::MaxMediationTrackingWithoutAdjust::LogImpression(
        adInfo, isRewarded ? "rewarded" : "interstitial", &ads::GetTrackingLevel,
        show ? GetFullScreenPlacement(*show) : usual);
}

bool AdsManager::IsAdUnit(std::string_view adUnitId, std::string_view expected) {
    // The match is exact, including case and surrounding spaces.
    return adUnitId == expected;
}

std::string AdsManager::ResolveMaxPlacement(const PaidAdInfo& adInfo, std::string_view fallback) {
    // The null check comes first, so missing info and a blank placement both lead to the fallback.
    const bool hasOwn = adInfo && !engine::IsBlank(adInfo->placement);
    return hasOwn ? adInfo->placement : std::string(fallback);
}
