/*
 * Shows rewarded ads and makes sure a reward that arrives shortly after the ad closes is still
 * paid. A request either starts a loaded ad or fails with a popup, asking for a load if no other
 * ad is on screen. After the hidden event the next ad is requested and the show ends at once if
 * the reward is in, or after a short grace period if not.
 */
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/values/Text.h"
#include "platform/AdMediation.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenShowContext.h"
#include "services/tracking/TrackingManager.h"

using engine::Callback;
using engine::Log;
using tvk::TVKAdTracking;

namespace {

constexpr float RewardCallbackGraceSeconds = 2.0f;
constexpr auto RewardedNetwork = tvk::AdPlatform::Applovin;
constexpr auto RewardedKind = tvk::AdType::videoReward;

} // namespace

bool AdsManager::ShowRewarded(std::string_view placement, Callback<> onRewardEarned,
                              Callback<> onClosed, Callback<> onFailed) {
    // The cheat pays the reward and reports the close without an ad, a context or any tracking.
    if (ZORTool::StaticVariables::IsCheatSkipRewardedAds()) {
        ads::InvokeSafely(onRewardEarned);
        ads::InvokeSafely(onClosed);
        return true;
    }
    const std::string where = ads::NormalizePlacement(placement, ads::RewardedPlacement);
    TrackingManager::Appsflyer_AdsLog(RewardedKind, where, false);

    // A busy screen and a missing ad both end in the failure path below, but only the missing ad
    // leads to a load.
    if (!_isFullScreenAdShowing) {
        if (IsAvailable(AdsType::Rewarded)) {
            return TryShowMaxRewarded(CreateFullScreenContext(AdsType::Rewarded, where,
                                                              onRewardEarned, onClosed, onFailed));
        }
        LoadMaxRewarded();
    }
    TrackingManager::LogFirebaseAdShowResult(AdsType::Rewarded, where, false);
    ads::InvokeSafely(onFailed);
    ads::OpenPopup(PopupId::NoAdsPopup);
    return false;
}

bool AdsManager::TryShowMaxRewarded(const ShowPtr& show) {
    try {
        // Set before Show, so events raised during the call find the show started; a throw resets
        // it.
        show->HasStartedAd = true;
        TVKAdTracking::OnAdShow(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
        ads::Mediation().RewardedAds().Show(_maxRewardedAndroid, show->Placement);
        return true;
    } catch (const std::exception& error) {
        Log::Fault(typeid(AdsManager), error);
        show->HasStartedAd = false;
        TVKAdTracking::OnAdShowFailed(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
        LoadMaxRewarded();
        CompleteShowFailed(show);
        return false;
    }
}

void AdsManager::LoadMaxRewarded() {
    // Unlike the interstitial load, this one does not look at removed ads, so rewarded ads keep
    // loading for players who have bought that option.
    if (_isDisposed || !_isMaxInitialized || _maxRewardedIsLoading ||
        engine::IsBlank(_maxRewardedAndroid) || IsAvailable(AdsType::Rewarded)) {
        return;
    }
    _maxRewardedIsLoading = true;
    TVKAdTracking::LoadAd(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
    ads::Mediation().RewardedAds().Load(_maxRewardedAndroid);
}

void AdsManager::OnRewardedLoaded() {
    _maxRewardedIsLoading = false;
    _maxRewardedClickTracked = false;
    _maxRewardedRetryAttempt = 0;
    _maxRewardedRetryTask.Stop();
    TVKAdTracking::OnAdLoaded(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
}

void AdsManager::OnRewardedLoadFailed(const platform::AdError& error) {
    // Cleared first, since LoadMaxRewarded does nothing while a load is marked as running.
    _maxRewardedIsLoading = false;
    TVKAdTracking::OnAdLoadFailed(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
    Log::Warning("[Ads][MAX][Rewarded] Load failed: {0}", error.ToString());
    ScheduleRetry(_maxRewardedRetryAttempt, _maxRewardedRetryTask, &AdsManager::LoadMaxRewarded);
}

void AdsManager::OnRewardedDisplayed() {
    _maxRewardedClickTracked = false;
    TVKAdTracking::OnAdShowSuccess(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
    HandleFullScreenOpened(AdsType::Rewarded);
    HandleFullScreenImpression(AdsType::Rewarded);
}

void AdsManager::OnRewardedClicked() {
    // Repeated clicks on the same ad are reported once.
    if (!std::exchange(_maxRewardedClickTracked, true)) {
        TVKAdTracking::OnAdClick(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
    }
}

void AdsManager::OnRewardedDisplayFailed(const platform::AdError& error) {
    _maxRewardedClickTracked = false;
    TVKAdTracking::OnAdShowFailed(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
    Log::Warning("[Ads][MAX][Rewarded] Display failed: {0}", error.ToString());
    LoadMaxRewarded();
    FailActiveShow(AdsType::Rewarded);
}

void AdsManager::OnRewardedHidden() {
    _maxRewardedClickTracked = false;
    TVKAdTracking::OnAdHidden(RewardedNetwork, RewardedKind, _maxRewardedAndroid);
    LoadMaxRewarded();
    HandleRewardedClosed();
    ads::NotifyRatingOfClosedAd();
}

void AdsManager::OnRewardedReceivedReward() {
    // A reward that comes too late for its own ad must not pay for another kind of show.
    GrantReward(GetActiveContext(AdsType::Rewarded));
}

void AdsManager::OnRewardedRevenuePaid(const PaidAdInfo& adInfo) {
    ReportFullScreenRevenue(AdsType::Rewarded, adInfo);
}

void AdsManager::HandleRewardedClosed() {
    const ShowPtr show = GetActiveContext(AdsType::Rewarded);
    if (!show) {
        return;
    }
    show->RewardedCloseReceived = true;
    // The SDK may deliver the reward after the hidden event. Closing at once would lose it, so an
    // unrewarded show waits 2 seconds first.
    if (show->RewardGranted) {
        // A repeated hidden event finds the wait running and does not start another.
        CompleteRewardedClosed(show);
    } else if (!show->RewardCallbackWaitTask.IsRunning()) {
        show->RewardCallbackWaitTask = StartTask(WaitForLateReward(show));
    }
}

engine::Task AdsManager::WaitForLateReward(ShowPtr show) {
    co_await engine::RealSeconds(RewardCallbackGraceSeconds);
    // The show may have been ended during the wait, in which case there is nothing left to close.
    if (IsOpen(show)) {
        CompleteRewardedClosed(show);
    }
}

// Taking the show by value keeps it valid even if stopping the wait task releases the copy that
// task holds.
void AdsManager::CompleteRewardedClosed(ShowPtr show) {
    show->RewardCallbackWaitTask.Stop();
    // The reward is paid before the show is closed, so the caller hears of it first. Without a
    // reward, only the close is carried out and the ad break gets no protection.
    if (show->RewardGranted) {
        ProtectAdBreak(AdBreakProtectionReason::RewardedCompleted);
        ads::InvokeSafely(show->OnRewardEarned);
    }
    CompleteShowClosed(show);
}
