/*
 * Builds the log texts that explain why an ad was not shown. The Describe methods turn the current
 * state into key=value pairs, and LogAdsSkip joins such a text with the ad kind, placement and
 * reason into one warning. Values are read when the text is built, so they show the state at
 * logging time and not necessarily that of the decision.
 */
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/values/Text.h"
#include "foundation/tools/ZORDebug.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenShowContext.h"

using engine::Format;

// A purchase block, for instance, reads: [Ads][Diag] Skip AOA placement=app_open
// reason=iap_purchase | purchase still in flight.
void AdsManager::LogAdsSkip(std::string_view kind, std::string_view placement,
                            std::string_view reason, std::string_view detail) {
    ZORDebug::LogWarningFormat("[Ads][Diag] Skip {0} placement={1} reason={2} | {3}", kind,
                               placement, reason, detail);
}

void AdsManager::LogBannerSkip(std::string_view reason) const {
    LogAdsSkip("Banner", _bannerPlacement, reason, DescribeBannerGateState());
}

std::string AdsManager::DescribeNonRewardAdsDisableState() {
    // Without a running gift there is no remaining time, and 0 is logged.
    const float giftSeconds =
        StaticVariables::TryGetGiftConsumableRemainingSeconds(GiftType::NoAds).value_or(0.0f);
    return Format("IsRemoveAds={0} IsNoAdsGiftActive={1} ", StaticVariables::IsRemoveAds(),
                  StaticVariables::IsNoAdsGiftActive()) +
           Format("giftNoAdsRemaining={0:0.#}s IsNonRewardAdsDisabled={1}", giftSeconds,
                  IsNonRewardAdsDisabled());
}

// Launches are counted from 1, so a configured 0 is logged as required=1, while 3 stays 3.
std::string AdsManager::DescribeSessionAllowance(int firstAllowedLaunch) {
    return Format("launchCount={0} required={1}", StaticVariables::AppLaunchCount(),
                  std::max(1, firstAllowedLaunch));
}

std::string AdsManager::DescribeFrequencyCap(double lastShownAt, int capSeconds) {
    // An ad that was never shown is logged with elapsed -1, as a time span measured from the Never
    // marker would mean nothing.
    const double elapsed = lastShownAt == Never ? -1.0 : ads::SecondsSince(lastShownAt);
    return Format("elapsed={0:0.#}s cap={1}s lastShownUnscaled={2}", elapsed, capSeconds,
                  lastShownAt);
}

std::string AdsManager::DescribeAppOpenSwitches() {
    // Existence is checked first, so the values are not read before there is a remote config.
    const std::string remoteSwitch =
        RemoteConfig::Exists() ? Format("{0}", RemoteConfig::Values().OnOffAOA) : "";
    return Format("{0} OnOffAOA={1}", DescribeNonRewardAdsDisableState(), remoteSwitch);
}

std::string AdsManager::DescribeActiveType() const {
    return _activeShow ? Format("activeType={0}", _activeShow->RequestedType) : "activeType=none";
}

std::string AdsManager::DescribeSplashGateState() const {
    return DescribeAppOpenSwitches() + Format(" fullscreenShowing={0}", _isFullScreenAdShowing);
}

// Not a pure read: IsBannerSessionUnlocked stores the lifetime unlock once the time is reached, so
// logging a skip can itself unlock the banner for the next check.
std::string AdsManager::DescribeBannerGateState() const {
    return Format("{0} sessionConfigured={1} ", DescribeNonRewardAdsDisableState(),
                  _sessionConfigured) +
           Format("firstSession={0} maxInit={1} ", _isFirstSession, _isMaxInitialized) +
           Format("canLoadSession={0} sessionUnlocked={1} ", CanLoadBannerForSession(),
                  IsBannerSessionUnlocked()) +
           Format("elapsed={0:0.#}s unlock={1}s ", GetSessionElapsedSeconds(),
                  RemoteConfig::Values().BannerUnlockTime) +
           Format("requested={0} ", _bannerRequestedVisible) +
           Format("created={0} loaded={1} loading={2} ", _bannerCreated, _bannerIsLoaded,
                  _bannerIsLoading) +
           Format("trackingVisible={0} suppressedByAoa={1} ", _bannerTrackingVisible,
                  _bannerSuppressedByAppOpen) +
           Format("unitEmpty={0}", engine::IsBlank(_maxBannerAndroid));
}
