/*
 * Reacts to events that cut across running ads: a change in ad removal, and the app going to the
 * background and back. A removal change closes non-rewarded shows that have not started, then
 * either tears down the non-rewarded ads or loads them again. OnPause separates leaving the app
 * from being covered by its own ad, so that only a real return can bring up an app open ad. A
 * started show still open shortly after the return is ended here, so the game does not wait for a
 * close that never comes.
 */
#include "data/save/StaticVariables.h"
#include "foundation/tools/ZORDebug.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenShowContext.h"

using engine::Format;

namespace {

// Time given to an ad after the return to report its own close before it is treated as abandoned.
constexpr float AbandonedFullscreenGraceSeconds = 1.0f;

std::string DescribePayload(const std::any& payload) {
    // The pointer form of any_cast yields null for an empty or differently typed payload instead
    // of throwing.
    const bool* flag = std::any_cast<bool>(&payload);
    return flag ? Format("{0}", *flag) : "";
}

} // namespace

void AdsManager::OnRemoveAdsChanged(EventName /*event*/, const std::any& payload) {
    ZORDebug::LogFormat("[Ads][Diag] OnRemoveAdsChanged {0} payload={1}",
                        DescribeNonRewardAdsDisableState(), DescribePayload(payload));
    if (StaticVariables::IsRemoveAds()) {
        ResetRemoveAdsPrompt();
    }
    RefreshRemoveAdsState();
}

// Blocked and permanent differ: a temporary no-ads gift hides the banner and closes waiting shows
// but goes on to the loading below, while a permanent removal destroys the ads and stops there.
void AdsManager::RefreshRemoveAdsState() {
    const bool isBlocked = IsNonRewardAdsDisabled();
    const bool isPermanent = StaticVariables::IsRemoveAds();
    ZORDebug::Log(Format("[Ads][Diag] RefreshRemoveAdsState blocked={0} permanent={1} ", isBlocked,
                         isPermanent) +
                  Format("{0} bannerRequested={1}", DescribeNonRewardAdsDisableState(),
                         _bannerRequestedVisible));

    if (isBlocked) {
        // Rewarded shows are unaffected by ad removal, and an ad already on screen is left to end
        // by itself.
        if (_activeShow && _activeShow->RequestedType != AdsType::Rewarded &&
            !_activeShow->HasStartedAd) {
            CompleteShowClosed(_activeShow);
        }
        // The banner is now withheld on purpose, so its outstanding show is not reported as a
        // failure.
        _bannerShowResultPending = false;
        HideMaxBannerInternal();
    }
    if (isPermanent) {
        ApplyAdRemoval();
        return;
    }
    LoadAppOpenPlacement();
    LoadNativeAds();
    LoadMaxInterstitial();
    if (_bannerRequestedVisible) {
        CreateMaxBannerIfNeeded();
    }
    RefreshBannerVisibility();
    TryStartAdBreakFlow();
}

void AdsManager::ApplyAdRemoval() {
    StopAdBreakTimer();
    SetAdBreakPopupActive(false);
    _adBreakFlowStarted = false;
    _useRegularDelayForNextAdBreak = false;
    _waitForAutoHype = false;

    // Keeps the context at hand across the destruction, since it must still be completed
    // afterwards.
    const ShowPtr show = _activeShow;
    DestroyNonRewardedAds();
    if (!IsOpen(show)) {
        return;
    }
    // What has just been destroyed will report no close.
    if (show->NativePresentationActive && show->NativeIsEndcard) {
        // An end card is the last part of an interstitial show, so the whole chain is finished
        // rather than only the native ad.
        FinishInterstitialChain(show);
    } else if (show->RequestedType == AdsType::AppOpen) {
        CompleteShowClosed(show);
    }
}

void AdsManager::DestroyNonRewardedAds() {
    _maxInterstitialRetryTask.Stop();
    // DestroyAppOpenAd leaves its retry task running, so it is stopped here; the banner stops its
    // own.
    _appOpenRetryTask.Stop();
    _maxInterstitialIsLoading = false;
    DestroyAppOpenAd();
    DestroyNativeAds();
    DestroyMaxBannerInternal();
}

void AdsManager::OnPause(bool isPaused) {
    _applicationPaused = isPaused;
    // Each change of state cancels the earlier watch, so pausing again during the grace time
    // starts it anew on the next return.
    _abandonedFullscreenWatchTask.Stop();
    const bool isUnderAd = IsOpen(_activeShow) && _activeShow->HasStartedAd;
    if (isPaused) {
        // A pause under a started ad is usually caused by the ad itself and must not count as
        // leaving the game, or its end would bring up another ad.
        if (isUnderAd) {
            _ignoreNextForegroundAfterFullScreenAd = true;
        } else {
            _hasEnteredBackground = true;
        }
        return;
    }
    _skipNextAdBreakTimerDelta = true;
    if (isUnderAd) {
        _abandonedFullscreenWatchTask = StartTask(WatchAbandonedFullscreenShow(_activeShow));
    }
    TryShowForegroundAppOpen();
}

void AdsManager::TryShowForegroundAppOpen() {
    constexpr std::string_view Placement = "app_foreground";
    const auto skip = [Placement](std::string_view reason, std::string_view detail) {
        LogAdsSkip("AOA", Placement, reason, detail);
    };
    // The exchange stands first so that the mark is used up even while a purchase is still in
    // flight. Both other marks are cleared too, so this return cannot trigger an ad later.
    if (std::exchange(_ignoreNextForegroundAfterPurchase, false) || IsIapPurchaseInFlight()) {
        _ignoreNextForegroundAfterFullScreenAd = false;
        _hasEnteredBackground = false;
        skip("iap_purchase", "skip return from purchase flow");
        return;
    }
    // Leaving the plain game sets only _hasEnteredBackground and passes this check once. Returning
    // from an ad, or a resume without an earlier pause, stops here.
    if (std::exchange(_ignoreNextForegroundAfterFullScreenAd, false) ||
        !std::exchange(_hasEnteredBackground, false)) {
        return;
    }

    if (ads::IsSplashLoaded()) {
        skip("splash_loaded", "skip foreground AOA");
    } else if (IsAdBreakInProgress()) {
        skip("ad_break_in_progress",
             Format("state={0} popupActive={1}", _adBreakState, _isAdBreakPopupActive));
    } else if (ads::IsAppOpenSwitchedOn() && RemoteConfig::Values().OnOffSwitchAppAds) {
        ShowAppOpen(Placement);
    } else {
        skip("remote_off", Format("OnOffAOA={0} OnOffSwitchAppAds={1}", ads::IsAppOpenSwitchedOn(),
                                  RemoteConfig::Values().OnOffSwitchAppAds));
    }
}

engine::Task AdsManager::WatchAbandonedFullscreenShow(ShowPtr show) {
    co_await engine::RealSeconds(AbandonedFullscreenGraceSeconds);
    // Everything is checked again after the wait: the ad may have closed in time, its close may
    // already be in progress, or the app may be in the background again.
    if (_applicationPaused || !IsOpen(show) || !show->HasStartedAd || show->RewardedCloseReceived) {
        co_return;
    }
    if (show->RewardGranted) {
        // Watched to its end: the player is paid although the close never came.
        LoadMaxRewarded();
        // Takes the normal close path, so the reward follows the same route as after a regular
        // close.
        HandleRewardedClosed();
        ads::NotifyRatingOfClosedAd();
    } else if (show->NativePresentationActive) {
        CheckAbandonedNativePresentation(show);
    } else {
        AbandonFullscreenShow(show);
    }
}

// Requests a replacement of the matching kind, then completes the show as closed rather than
// failed. For AdMob, recycling also makes events of the old ad go unheard, so a late close cannot
// end a later show.
void AdsManager::AbandonFullscreenShow(const ShowPtr& show) {
    engine::Log::Warning(
        Format("[Ads] Abandoned after background | type={0} | ", show->RequestedType) +
        Format("transactionId={0} | placement={1}", show->TransactionId, show->Placement));
    if (show->RequestedType != AdsType::AppOpen) {
        Load(show->RequestedType);
    } else if (show->UsesNativeAppOpen) {
        LogNativeShowResult(*show, false);
        LoadNativeAds();
    } else {
        RecycleAppOpenAd();
    }
    CompleteShowClosed(show);
}
