/*
 * Decides whether an interstitial may run, shows it through the mediation SDK and closes the show
 * afterwards. A request passes the policy check, then the timing and readiness check, and only
 * then gets a context that carries the caller's callbacks. On the endcard tier a cover goes up
 * first and the ad follows a frame later; otherwise the ad is requested at once. From there the
 * SDK events drive the show: the hidden event asks for the next ad and may chain a native endcard
 * before the show is finished. The loading flag, retry counter and click flag are shared by the
 * load and event methods.
 */
#include "data/save/StaticVariables.h"
#include "engine/values/Text.h"
#include "foundation/tools/ZORDebug.h"
#include "platform/AdMediation.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenShowContext.h"
#include "services/tracking/TrackingManager.h"

using engine::Callback;
using engine::Format;
using engine::Log;
using tvk::TVKAdTracking;

namespace {

constexpr auto InterstitialNetwork = tvk::AdPlatform::Applovin;
constexpr auto InterstitialKind = tvk::AdType::interstitial;
constexpr std::string_view SkipKind = "Interstitial";

} // namespace

bool AdsManager::IsInterstitialAllowedForCurrentSession() const {
    return ads::HasReachedLaunch(RemoteConfig::Values().SessionShowInter);
}

bool AdsManager::CanShowInterstitialNow() const {
    // Both limits must have passed: the first is a point in time, the second a span since the last
    // interstitial. With a cap of 60, a last show at 100 and a block until 170, the cap alone
    // would allow 160, but the answer stays false until 170.
    return engine::Time::Real() >= _rewardedInterBlockedUntilUnscaledTime &&
           ads::SecondsSince(_lastInterstitialShownAtUnscaledTime) >=
               RemoteConfig::Values().InterAdCapTime;
}

bool AdsManager::ShowInterstitial(std::string_view placement, Callback<> onRewardEarned,
                                  Callback<> onClosed, Callback<> onFailed) {
    const std::string where = ads::NormalizePlacement(placement, "interstitial");
    // A policy block is reported as closed, not failed, so the caller goes on as if the ad were
    // over. The false result still tells it that no ad was started.
    if (IsInterstitialBlockedByPolicy(where)) {
        ads::InvokeSafely(onClosed);
        return false;
    }
    if (!IsInterstitialReadyToShow(where)) {
        TrackingManager::LogFirebaseAdShowResult(AdsType::Interstitial, where, false);
        ads::InvokeSafely(onFailed);
        return false;
    }
    const ShowPtr show =
        CreateFullScreenContext(AdsType::Interstitial, where, onRewardEarned, onClosed, onFailed);
    // True means only that the start went through. On the cover path the ad itself is requested a
    // frame later, so its outcome reaches the caller through the callbacks.
    return ads::IsEndcardTier() ? TryShowInterstitialBehindCover(show)
                                : TryShowMaxInterstitial(show);
}

bool AdsManager::IsInterstitialBlockedByPolicy(std::string_view placement) const {
    if (IsNonRewardAdsDisabled()) {
        LogAdsSkip(SkipKind, placement, "non_reward_ads_disabled",
                   DescribeNonRewardAdsDisableState());
        return true;
    }
    if (!IsInterstitialAllowedForCurrentSession()) {
        LogAdsSkip(SkipKind, placement, "session_not_allowed",
                   DescribeSessionAllowance(RemoteConfig::Values().SessionShowInter));
        return true;
    }
    return false;
}

// Not a pure query: when everything but the ad itself is in order, it also starts a load so that a
// later request can succeed.
bool AdsManager::IsInterstitialReadyToShow(std::string_view placement) {
    if (!CanShowInterstitialNow()) {
        // SecondsSince is negative for a time still ahead, so the sign is turned to get the wait
        // left. At 100 with a block until 112 this gives 12; a block already past gives a negative
        // number, which the log line raises to 0.
        const double blocked = -ads::SecondsSince(_rewardedInterBlockedUntilUnscaledTime);
        LogAdsSkip(SkipKind, placement, "frequency_cap",
                   DescribeFrequencyCap(_lastInterstitialShownAtUnscaledTime,
                                        RemoteConfig::Values().InterAdCapTime) +
                       Format(" rewardedDelayRemaining={0:0.#}s", std::max(0.0, blocked)));
        return false;
    }
    const bool isUnitEmpty = engine::IsBlank(_maxInterstitialAndroid);
    if (!_isMaxInitialized || _isFullScreenAdShowing || isUnitEmpty) {
        LogAdsSkip(SkipKind, placement, "sdk_or_busy",
                   Format("maxInit={0} fullscreenShowing={1} ", _isMaxInitialized,
                          _isFullScreenAdShowing) +
                       Format("unitEmpty={0} ", isUnitEmpty) + DescribeActiveType());
        return false;
    }
    if (!IsAvailable(AdsType::Interstitial)) {
        LogAdsSkip(SkipKind, placement, "not_ready",
                   Format("loading={0} retryAttempt={1}", _maxInterstitialIsLoading,
                          _maxInterstitialRetryAttempt));
        LoadMaxInterstitial();
        return false;
    }
    return true;
}

bool AdsManager::TryShowInterstitialBehindCover(const ShowPtr& show) {
    try {
        BeginAppOpenPresentation(*show, true);
        show->InterstitialStartTask = StartTask(ShowInterstitialNextFrame(show));
        return true;
    } catch (const std::exception& error) {
        // The show already has a context here, so it must be ended through CompleteShowFailed
        // rather than just dropped.
        ZORDebug::LogException(error);
        CompleteShowFailed(show);
        return false;
    }
}

engine::Task AdsManager::ShowInterstitialNextFrame(ShowPtr show) {
    // The cover must have been drawn before the ad takes the screen.
    co_await engine::NextFrame();
    // The show may have ended while the frame was awaited; starting an ad then would leave it
    // without an owner.
    if (!IsOpen(show)) {
        co_return;
    }
    // Both conditions can change during the wait. The show then ends as closed, since withholding
    // the ad is a choice and not an ad failure.
    if (IsNonRewardAdsDisabled() || IsIapPurchaseInFlight()) {
        CompleteShowClosed(show);
    } else {
        // The result can be ignored because TryShowMaxInterstitial ends the show itself when the
        // start throws.
        TryShowMaxInterstitial(show);
    }
}

bool AdsManager::TryShowMaxInterstitial(const ShowPtr& show) {
    try {
        // Set before Show so that an event raised from within that call already finds the show
        // started. The catch block takes it back.
        show->HasStartedAd = true;
        TVKAdTracking::OnAdShow(InterstitialNetwork, InterstitialKind, _maxInterstitialAndroid);
        ZORDebug::Log("[Ads][Diag] Show Interstitial OK placement=" + show->Placement);
        if (_isFirstSession && show->Placement == AdBreakInterstitialPlacement) {
            TrackingManager::LogAdsShowFirstAdBreakFirstSession();
        }
        ads::Mediation().Interstitials().Show(_maxInterstitialAndroid, show->Placement);
        return true;
    } catch (const std::exception& error) {
        ZORDebug::LogException(error);
        show->HasStartedAd = false;
        TVKAdTracking::OnAdShowFailed(InterstitialNetwork, InterstitialKind,
                                      _maxInterstitialAndroid);
        ads::RunThenAlways([&] { LoadMaxInterstitial(); }, [&] { CompleteShowFailed(show); });
        return false;
    }
}

void AdsManager::LoadMaxInterstitial() {
    // Makes the method harmless to call at any time: a load under way, a ready ad, removed ads or
    // a blank unit all turn it into a no-op. Callers therefore ask for a load without checking
    // first.
    if (_isDisposed || !_isMaxInitialized || _maxInterstitialIsLoading ||
        ZORTool::StaticVariables::IsRemoveAds() || engine::IsBlank(_maxInterstitialAndroid) ||
        ads::Mediation().Interstitials().IsReady(_maxInterstitialAndroid)) {
        return;
    }
    // Stays set until OnInterstitialLoaded or OnInterstitialLoadFailed clears it, which keeps a
    // second request from overlapping the first.
    _maxInterstitialIsLoading = true;
    TVKAdTracking::LoadAd(InterstitialNetwork, InterstitialKind, _maxInterstitialAndroid);
    ads::Mediation().Interstitials().Load(_maxInterstitialAndroid);
}

void AdsManager::OnInterstitialLoaded() {
    _maxInterstitialIsLoading = false;
    _maxInterstitialClickTracked = false;
    // A success ends the run of failures, so the next failure counts from the start again, and a
    // retry still pending is no longer needed.
    _maxInterstitialRetryAttempt = 0;
    _maxInterstitialRetryTask.Stop();
    TVKAdTracking::OnAdLoaded(InterstitialNetwork, InterstitialKind, _maxInterstitialAndroid);
}

void AdsManager::OnInterstitialLoadFailed(const platform::AdError& error) {
    // Must be cleared before the retry is scheduled, because LoadMaxInterstitial returns at once
    // while the flag is set.
    _maxInterstitialIsLoading = false;
    TVKAdTracking::OnAdLoadFailed(InterstitialNetwork, InterstitialKind, _maxInterstitialAndroid);
    Log::Warning("[Ads][MAX][Interstitial] Load failed: {0}", error.ToString());
    ScheduleRetry(_maxInterstitialRetryAttempt, _maxInterstitialRetryTask,
                  &AdsManager::LoadMaxInterstitial);
}

void AdsManager::OnInterstitialDisplayed() {
    _maxInterstitialClickTracked = false;
    TVKAdTracking::OnAdShowSuccess(InterstitialNetwork, InterstitialKind, _maxInterstitialAndroid);
    HandleFullScreenOpened(AdsType::Interstitial);
    HandleFullScreenImpression(AdsType::Interstitial);
}

void AdsManager::OnInterstitialClicked() {
    // The exchange reports the first click and swallows repeats until a load, display, failure or
    // hide resets the flag.
    if (!std::exchange(_maxInterstitialClickTracked, true)) {
        TVKAdTracking::OnAdClick(InterstitialNetwork, InterstitialKind, _maxInterstitialAndroid);
    }
}

void AdsManager::OnInterstitialDisplayFailed(const platform::AdError& error) {
    const ShowPtr show = GetActiveContext(AdsType::Interstitial);
    // Once the close has been handled, the show may already be running its endcard. A late display
    // failure must not fail it then.
    if (show && show->InterstitialCloseReceived) {
        return;
    }
    _maxInterstitialClickTracked = false;
    TVKAdTracking::OnAdShowFailed(InterstitialNetwork, InterstitialKind, _maxInterstitialAndroid);
    Log::Warning("[Ads][MAX][Interstitial] Display failed: {0}", error.ToString());
    ads::RunThenAlways([&] { LoadMaxInterstitial(); },
                       [&] { FailActiveShow(AdsType::Interstitial); });
}

void AdsManager::OnInterstitialHidden() {
    _maxInterstitialClickTracked = false;
    // Taken before the reload, so the close is applied to the show that was active when the event
    // arrived.
    const ShowPtr show = GetActiveContext(AdsType::Interstitial);
    const auto replace = [&] {
        TVKAdTracking::OnAdHidden(InterstitialNetwork, InterstitialKind, _maxInterstitialAndroid);
        LoadMaxInterstitial();
    };
    ads::RunThenAlways(replace, [&] { HandleInterstitialClosed(show); });
}

void AdsManager::OnInterstitialRevenuePaid(const PaidAdInfo& adInfo) {
    ReportFullScreenRevenue(AdsType::Interstitial, adInfo);
}

void AdsManager::HandleInterstitialClosed(const ShowPtr& show) {
    // The exchange lets the first close through and drops a repeated one, which would otherwise
    // start a second endcard.
    if (!IsOpen(show) || std::exchange(show->InterstitialCloseReceived, true)) {
        return;
    }
    const auto tryEndcard = [&] {
        // An endcard follows only an interstitial that is marked as opened, and the ad settings
        // are read again because they may have changed while it was on screen.
        if (!show->HasOpened || IsNonRewardAdsDisabled() || !ads::IsEndcardTier()) {
            return;
        }
        // Set here as well as in TryShowNativeContext, which can return before it sets the flag.
        // The failed result below is thus logged for a show already marked as an endcard.
        show->NativeIsEndcard = true;
        if (!TryShowNativeContext(show, _nativeEndcardAd, true)) {
            // If the presentation failed after it had begun, HandleNativeCompleted has already
            // logged the result, and the once-only flag makes this call do nothing.
            LogNativeShowResult(*show, false);
            LoadNativeAds();
        }
    };
    const auto finishUnlessEndcardRuns = [&] {
        // While the endcard is active, HandleNativeCompleted will finish the chain later.
        // Finishing here too would close the show under a visible ad.
        if (!show->NativePresentationActive) {
            FinishInterstitialChain(show);
        }
    };
    ads::RunThenAlways(tryEndcard, finishUnlessEndcardRuns);
}

void AdsManager::FinishInterstitialChain(const ShowPtr& show) {
    // A failed endcard can reach this method twice, through HandleNativeCompleted and through
    // HandleInterstitialClosed; the check skips a show that has already ended.
    if (IsOpen(show)) {
        HandleFullScreenClosed(AdsType::Interstitial);
        ads::NotifyRatingOfClosedAd();
    }
}
