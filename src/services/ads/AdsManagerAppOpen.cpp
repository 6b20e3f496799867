/*
 * Decides whether an app open ad may appear and drives its show, using either the native ad or the
 * AdMob one depending on the tier. A normal request passes the policy checks, then the readiness
 * checks, and only then gets a show context. The splash request ignores the frequency cap and, if
 * no ad can start yet, retries every frame until one starts or the show ends. While an AdMob ad is
 * presented the banner is suppressed, and it is re-evaluated when the presentation ends.
 */
#include "engine/values/Format.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenNativeAd.h"
#include "services/ads/FullScreenShowContext.h"
#include "services/tracking/TrackingManager.h"

using engine::Callback;
using engine::Format;

namespace {

constexpr std::string_view AppOpenSkipKind = "AOA";

} // namespace

bool AdsManager::IsAppOpenAllowedForCurrentSession() const {
    return ads::HasReachedLaunch(RemoteConfig::Values().SessionShowAOA);
}

// The limit is inclusive: with AOACapTime at 30, an ad shown 29 seconds ago still blocks and one
// shown 30 seconds ago does not.
bool AdsManager::CanShowAppOpenNow() const {
    return ads::SecondsSince(_lastAppOpenShownAtUnscaledTime) >= RemoteConfig::Values().AOACapTime;
}

// Not const, because the AdMob branch may destroy an expired ad while checking it.
bool AdsManager::IsAppOpenPlacementReady() {
    if (ads::IsNativeAppOpenTier()) {
        return _nativeAppOpenAd && _nativeAppOpenAd->IsReady();
    }
    return IsAppOpenAvailable();
}

void AdsManager::LoadAppOpenPlacement() {
    if (ads::IsNativeAppOpenTier()) {
        LoadNativeAds();
    } else {
        LoadAppOpen();
    }
}

// Returns true only when an ad was started. A policy block is reported through onClosed, so the
// caller carries on as after a finished ad, while an ad that is not ready goes to onFailed. Once
// the context exists it carries both callbacks.
bool AdsManager::ShowAppOpen(std::string_view placement, Callback<> onClosed, Callback<> onFailed) {
    const std::string where = ads::NormalizePlacement(placement, "app_open");
    if (IsAppOpenBlockedByPolicy(where)) {
        ads::InvokeSafely(onClosed);
        return false;
    }
    if (!IsAppOpenReadyToShow(where)) {
        ads::InvokeSafely(onFailed);
        return false;
    }
    const ShowPtr show = CreateFullScreenContext(AdsType::AppOpen, where, {}, onClosed, onFailed);
    if (TryShowAppOpenContext(show)) {
        return true;
    }
    LogAdsSkip(AppOpenSkipKind, where, "try_show_failed_after_context",
               Format("fullscreenShowing={0} available={1}", _isFullScreenAdShowing,
                      IsAppOpenPlacementReady()));
    CompleteShowFailed(show);
    return false;
}

bool AdsManager::IsAppOpenBlockedByPolicy(std::string_view placement) const {
    if (IsNonRewardAdsDisabled() || !ads::IsAppOpenSwitchedOn()) {
        // Either condition can lead here. If both hold, the disabled ads are named as the reason
        // and the detail text shows the state of both.
        LogAdsSkip(AppOpenSkipKind, placement,
                   IsNonRewardAdsDisabled() ? "non_reward_ads_disabled" : "remote_aoa_off",
                   DescribeAppOpenSwitches());
        return true;
    }
    if (IsIapPurchaseInFlight()) {
        LogAdsSkip(AppOpenSkipKind, placement, "iap_purchase", "purchase still in flight");
        return true;
    }
    return IsAppOpenBlockedBySession(placement);
}

bool AdsManager::IsAppOpenBlockedBySession(std::string_view placement) const {
    if (IsAppOpenAllowedForCurrentSession()) {
        return false;
    }
    LogAdsSkip(AppOpenSkipKind, placement, "session_not_allowed",
               DescribeSessionAllowance(RemoteConfig::Values().SessionShowAOA));
    return true;
}

// Besides answering, a refusal for lack of readiness requests an ad for the next attempt and
// reports a failed show result. A refusal by the frequency cap does neither.
bool AdsManager::IsAppOpenReadyToShow(std::string_view placement) {
    if (!CanShowAppOpenNow()) {
        LogAdsSkip(AppOpenSkipKind, placement, "frequency_cap",
                   DescribeFrequencyCap(_lastAppOpenShownAtUnscaledTime,
                                        RemoteConfig::Values().AOACapTime));
        return false;
    }
    // Evaluated first and kept, so the decision and the log agree, and so an expired ad is already
    // gone when the reload below runs.
    const bool isAvailable = IsAppOpenPlacementReady();
    if (_isAdMobInitialized && !_isFullScreenAdShowing && isAvailable) {
        return true;
    }
    LogAdsSkip(AppOpenSkipKind, placement, "sdk_busy_or_not_ready",
               Format("adMobInit={0} fullscreenShowing={1} ", _isAdMobInitialized,
                      _isFullScreenAdShowing) +
                   Format("available={0} loading={1} ", isAvailable, _appOpenIsLoading) +
                   DescribeActiveType());
    // Also reached when an ad is merely blocked by another full-screen show; LoadAppOpen returns
    // early if its ad is loading, ready or on screen.
    LoadAppOpenPlacement();
    if (ads::IsNativeAppOpenTier()) {
        TrackingManager::LogFirebaseAdShowResult(AdsType::Native, ads::ForegroundNativePlacement,
                                                 false);
    } else {
        TrackingManager::LogFirebaseAdShowResult(AdsType::AppOpen, ads::ForegroundAppOpenPlacement,
                                                 false);
    }
    return false;
}

// May be called repeatedly for one show: a show that has started returns true without starting
// again. False does not tell whether the show is still open, since a failed AdMob attempt
// completes it, so callers that want to wait must check.
bool AdsManager::TryShowAppOpenContext(const ShowPtr& show) {
    if (!IsOpen(show)) {
        return false;
    }
    if (show->HasStartedAd) {
        return true;
    }
    // Checked again on every attempt, because a splash show can wait many frames and a purchase or
    // ad removal may happen meanwhile.
    if (IsNonRewardAdsDisabled() || IsIapPurchaseInFlight() || !_isAdMobInitialized ||
        !(show->BypassFrequencyCap || CanShowAppOpenNow())) {
        return false;
    }
    if (show->UsesNativeAppOpen) {
        return TryShowNativeContext(show, _nativeAppOpenAd, false);
    }
    return IsAppOpenAvailable() && TryShowGoogleAppOpen(show);
}

// AdMob initialization is deliberately absent from these conditions; a splash request made too
// early waits, as TryShowAppOpenContext refuses until the SDK is ready.
bool AdsManager::CanRequestSplashAppOpen() const {
    return !IsNonRewardAdsDisabled() && ads::IsAppOpenSwitchedOn() && !_isFullScreenAdShowing;
}

void AdsManager::PrepareSplashAppOpen() {
    if (CanRequestSplashAppOpen()) {
        LoadAppOpenPlacement();
    } else {
        LogAdsSkip(AppOpenSkipKind, "splash_prepare", "prepare_blocked", DescribeSplashGateState());
    }
}

// The same callback serves as close and failure handler, so the splash continues whatever the
// outcome, and a blocked request invokes it at once.
void AdsManager::ShowSplashAppOpen(std::string_view placement, Callback<> onFinished) {
    const std::string where = ads::NormalizePlacement(placement, "splash");
    if (!CanRequestSplashAppOpen()) {
        LogAdsSkip(AppOpenSkipKind, where, "splash_blocked", DescribeSplashGateState());
        ads::InvokeSafely(onFinished);
        return;
    }
    if (IsAppOpenBlockedBySession(where)) {
        ads::InvokeSafely(onFinished);
        return;
    }
    const ShowPtr show =
        CreateFullScreenContext(AdsType::AppOpen, where, {}, onFinished, onFinished,
                                /*isSplashAppOpen=*/true,
                                /*bypassFrequencyCap=*/true);
    // A show completed during the attempt must not be waited for; only one that is still open gets
    // a load request and the waiting task.
    if (!TryShowAppOpenContext(show) && !show->IsCompleted) {
        LoadAppOpenPlacement();
        _splashAppOpenWaitTask = StartTask(WaitForSplashAppOpen(show));
    }
}

// Has no time limit of its own; StopWaitingForSplashAppOpen or AbandonSplashAppOpen can end the
// wait from outside. The context is taken by value so that it survives the suspensions.
engine::Task AdsManager::WaitForSplashAppOpen(ShowPtr show) {
    while (IsOpen(show) && !show->HasStartedAd) {
        if (IsNonRewardAdsDisabled() || !ads::IsAppOpenSwitchedOn()) {
            // This branch does not yield, so the loop relies on the completed show no longer being
            // open.
            CompleteShowClosed(show);
        } else if (!TryShowAppOpenContext(show)) {
            co_await engine::NextFrame();
        }
    }
}

// Makes one last attempt and fails the show if no ad starts. An ad that has already started is
// left alone.
void AdsManager::StopWaitingForSplashAppOpen() {
    if (!IsSplashAppOpenRequestActive() || HasSplashAppOpenStarted()) {
        return;
    }
    // A separate reference keeps the context alive even if completing it clears _activeShow.
    const ShowPtr show = _activeShow;
    if (!IsInitialized()) {
        CompleteShowClosed(show);
    } else if (!TryShowAppOpenContext(show)) {
        CompleteShowFailed(show);
    }
}

// Unlike StopWaitingForSplashAppOpen, this also ends a show whose ad has started.
void AdsManager::AbandonSplashAppOpen() {
    if (!IsSplashAppOpenRequestActive()) {
        return;
    }
    const ShowPtr show = _activeShow;
    if (show->NativePresentationActive) {
        RecoverNativePresentation(show, false, "Native presentation did not end in time.");
        return;
    }
    // What it reports later is then no longer of the current ad, and is ignored.
    if (!show->UsesNativeAppOpen) {
        RecycleAppOpenAd();
    }
    show->HasStartedAd = false;
    CompleteShowFailed(show);
}

bool AdsManager::IsSplashAppOpenRequestActive() const {
    return IsOpen(_activeShow) && _activeShow->IsSplashAppOpen;
}

bool AdsManager::HasSplashAppOpenStarted() const {
    return IsSplashAppOpenRequestActive() && _activeShow->HasStartedAd;
}

void AdsManager::BeginAppOpenPresentation(FullScreenShowContext& show, bool showEndcardCover) {
    // The flag makes a second call for the same show harmless, and tells EndAppOpenPresentation
    // that there is something to undo.
    if (std::exchange(show.IsAppOpenPresentation, true)) {
        return;
    }
    // Set before hiding, because CanPresentBanner reads it: a banner that finishes loading behind
    // the ad then stays hidden.
    _bannerSuppressedByAppOpen = true;
    if (showEndcardCover) {
        SetCoverVisible(true);
    }
    HideMaxBannerInternal();
}

// Leaves the banner suppressed while the active show is still presenting. If show A ends after
// show B has begun, A only clears its own flag and the banner returns when B ends.
void AdsManager::EndAppOpenPresentation(FullScreenShowContext& show) {
    if (!std::exchange(show.IsAppOpenPresentation, false) ||
        (_activeShow && _activeShow->IsAppOpenPresentation)) {
        return;
    }
    _bannerSuppressedByAppOpen = false;
    SetCoverVisible(false);
    // Must follow the clearing of the suppression flag, or CanPresentBanner would still refuse.
    RefreshBannerVisibility();
}

void AdsManager::SetCoverVisible(bool isVisible) {
    if (_aoaBg) {
        _aoaBg->SetActive(isVisible);
    }
}
