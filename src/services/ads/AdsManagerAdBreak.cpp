/*
 * Runs the ad break as a repeating round: a countdown, a wait for a calm moment with an
 * interstitial loaded, a popup, and the next countdown. TryStartAdBreakFlow is the way in and is
 * called again when one of its conditions may have been met; RunAdBreakTimer then carries a round
 * as far as the popup, whose finish callback schedules the next. Protections from game events
 * delay the presentation without changing the countdown. The gameplay timers kept here must be
 * anchored before the flow schedules its first round.
 */
#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "data/save/StaticVariables.h"
#include "engine/values/Math.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "foundation/tools/ZORPrefs.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdBreakPopup.h"
#include "services/ads/AdOverlays.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsManager.h"
#include "ui/main/GamePlayUI.h"

using engine::Time;

namespace {

// Spaces out the load requests of a break that is waiting for its ad.
constexpr float AdBreakLoadRetryIntervalSeconds = 5.0f;
constexpr float AutoTapNearHypeThreshold = 0.6f;

constexpr int OutfitUnlockAdBreakProtectionSeconds = 8;
constexpr int RoomUnlockAdBreakProtectionSeconds = 8;
constexpr int DonateClaimAdBreakProtectionSeconds = 3;
constexpr int StoryCompleteAdBreakProtectionSeconds = 5;
constexpr int HypeEndAdBreakProtectionSeconds = 5;

int ProtectionSeconds(AdBreakProtectionReason reason) {
    switch (reason) {
    case AdBreakProtectionReason::OutfitUnlocked:
        return OutfitUnlockAdBreakProtectionSeconds;
    case AdBreakProtectionReason::RoomUnlocked:
        return RoomUnlockAdBreakProtectionSeconds;
    case AdBreakProtectionReason::DonateClaimed:
        return DonateClaimAdBreakProtectionSeconds;
    case AdBreakProtectionReason::StoryCompleted:
        return StoryCompleteAdBreakProtectionSeconds;
    case AdBreakProtectionReason::HypeEnded:
        return HypeEndAdBreakProtectionSeconds;
    case AdBreakProtectionReason::RewardedCompleted:
        // Remote config could hold a negative number, which is treated as no protection.
        return std::max(0, RemoteConfig::Values().TimeDelayInterAfterReward);
    }
    return 0;
}

float RegularDelay() {
    return static_cast<float>(RemoteConfig::Values().InterAdShowTime);
}

// A main screen that cannot be found counts as not clear, so the break waits instead of opening
// over the splash or another scene.
bool IsMainScreenClear() {
    const GamePlayUI* mainScreen = GamePlayUI::Find();
    return !ads::IsSplashLoaded() && mainScreen && mainScreen->IsPresented() &&
           mainScreen->IsReady() && !ads::HasBlockingOverlayForAdBreak();
}

bool IsGameCalm() {
    const GameController* game = GameController::Exists() ? GameController::Instance() : nullptr;
    return game && game->IsInitialized() && game->IsRoomReady() &&
           game->CanInteractWithGameplayUI();
}

// Approximately lets in a value that rounding has left just under 0.6. With no input handler the
// hype counts as 0, which is not near.
bool IsNearHype(const GameController& game) {
    const float hype = game.InputHandler ? game.InputHandler->HypeValueNormalized() : 0.0f;
    return hype >= AutoTapNearHypeThreshold ||
           engine::Approximately(hype, AutoTapNearHypeThreshold);
}

} // namespace

// The anchor is the moment when both conditions are first seen to hold, not the moment the
// tutorial was completed. For a returning player the timers therefore start afresh in each launch.
// The result tells whether they are anchored, by this call or an earlier one.
bool AdsManager::TryAnchorGameplayTimers() {
    if (!_timersAnchored && _sessionConfigured &&
        ZORTool::Tools::ZORPrefs::GetBool(StringsSafeAccess::PREF_GAMEPLAY_TUT_CLAIM_COMPLETE)) {
        _timersAnchored = true;
        _timersAnchorUnscaledTime = Time::Real();
    }
    return _timersAnchored;
}

float AdsManager::GetTimersElapsedSeconds() const {
    return _timersAnchored ? static_cast<float>(ads::SecondsSince(_timersAnchorUnscaledTime))
                           : 0.0f;
}

bool AdsManager::IsTimersElapsedAtLeast(float seconds) const {
    return GetTimersElapsedSeconds() >= seconds;
}

float AdsManager::GetRemainingTimersDelay(float seconds) const {
    return std::max(0.0f, seconds - GetTimersElapsedSeconds());
}

void AdsManager::OnClaimTutorialCompleted(EventName /*event*/, const std::any& /*payload*/) {
    // Fails if the session is not configured yet. A later TryStartAdBreakFlow tries the anchor
    // again.
    if (!TryAnchorGameplayTimers()) {
        return;
    }
    if (_bannerRequestedVisible) {
        ScheduleFirstSessionBannerRefresh();
    }
    TryStartAdBreakFlow();
}

void AdsManager::BeginAdBreakFlow() {
    _adBreakFlowRequested = true;
    TryStartAdBreakFlow();
}

bool AdsManager::IsAdBreakInProgress() const {
    return _adBreakState == AdBreakState::Presenting || _isAdBreakPopupActive;
}

void AdsManager::TryProtectAdBreak(AdBreakProtectionReason reason) {
    if (Exists()) {
        Instance()->ProtectAdBreak(reason);
    }
}

void AdsManager::ProtectAdBreak(AdBreakProtectionReason reason) {
    if (_isDisposed) {
        return;
    }
    // With the clock at 100, an outfit unlock blocks until 108. A donation claimed at 102 would
    // give 105, so 108 stands.
    const double until = Time::Real() + ProtectionSeconds(reason);
    if (reason == AdBreakProtectionReason::RewardedCompleted) {
        _rewardedInterBlockedUntilUnscaledTime =
            std::max(_rewardedInterBlockedUntilUnscaledTime, until);
    }
    _adBreakBlockedUntilUnscaledTime = std::max(_adBreakBlockedUntilUnscaledTime, until);
}

// Ends the wait held by ShouldWaitForAutoHype and puts a five-second protection in its place, so
// the break does not follow on the heels of the hype phase.
void AdsManager::OnHypeEnded() {
    _waitForAutoHype = false;
    ProtectAdBreak(AdBreakProtectionReason::HypeEnded);
}

void AdsManager::ResetAdBreakCountdownAfterTicketPurchase() {
    if (_isDisposed || StaticVariables::IsRemoveAds()) {
        return;
    }
    // Noted before the early returns below, so the purchase still counts when no countdown can be
    // started now.
    _useRegularDelayForNextAdBreak = true;
    _waitForAutoHype = false;
    // OnAdBreakFinished will schedule the regular delay and clear the flag, so the popup is left
    // to finish.
    if (_isAdBreakPopupActive) {
        return;
    }
    if (!_adBreakFlowStarted || !_timersAnchored) {
        TryStartAdBreakFlow();
        return;
    }
    // The wish is met right here and must not affect a later start as well.
    _useRegularDelayForNextAdBreak = false;
    // If the first delay was still unused, the end of this regular countdown uses it up in its
    // place.
    _pendingFirstInterDelay = !StaticVariables::HasConsumedFirstInterAdDelay();
    ScheduleAdBreak(RegularDelay());
}

void AdsManager::TryStartAdBreakFlow() {
    if (_isDisposed || !_adBreakFlowRequested || !_sessionConfigured || !_isMaxInitialized ||
        StaticVariables::IsRemoveAds() || !ads::IsTuningFinal() ||
        !IsInterstitialAllowedForCurrentSession()) {
        return;
    }
    // Set before the anchor is tested. A flow that waits only for the tutorial counts as started,
    // and OnClaimTutorialCompleted comes back here to schedule it.
    _adBreakFlowStarted = true;
    if (!TryAnchorGameplayTimers() || _adBreakState != AdBreakState::Inactive) {
        return;
    }
    _pendingFirstInterDelay = !StaticVariables::HasConsumedFirstInterAdDelay();
    // The exchange stands on the left so that it always runs. On the right, it would be skipped
    // once the first delay had been consumed, and the flag would linger.
    const bool isRegular =
        std::exchange(_useRegularDelayForNextAdBreak, false) || !_pendingFirstInterDelay;
    const auto firstDelay = static_cast<float>(RemoteConfig::Values().InterAdFirstShowTime);
    // The first delay is measured from the timers' anchor: with a setting of 90 and 30 seconds
    // already gone, 60 remain. A regular delay is counted in full from now.
    ScheduleAdBreak(isRegular ? RegularDelay() : GetRemainingTimersDelay(firstDelay));
}

void AdsManager::ScheduleAdBreak(float delay) {
    if (!_adBreakFlowStarted) {
        return;
    }
    // Ends any earlier countdown, so two cannot run side by side. It also sets the state to
    // Inactive, so Counting has to be set after it.
    StopAdBreakTimer();
    _waitForAutoHype = false;
    _adBreakState = AdBreakState::Counting;
    _adBreakTimerTask = StartTask(RunAdBreakTimer(delay));
}

void AdsManager::StopAdBreakTimer() {
    _adBreakTimerTask.Stop();
    _adBreakState = AdBreakState::Inactive;
}

engine::Task AdsManager::RunAdBreakTimer(float delay) {
    // Even a delay of zero waits one frame, so the popup cannot open from within the call that
    // scheduled it.
    co_await engine::NextFrame();
    double remaining = delay;
    // Real time is added up frame by frame instead of being compared with an end time, so spells
    // in the background or under a no-ads gift can be left out. The countdown resumes where it
    // stood.
    while (remaining > 0.0) {
        const bool isSkipped = std::exchange(_skipNextAdBreakTimerDelta, false);
        if (!isSkipped && !_applicationPaused && !IsNonRewardAdsDisabled()) {
            remaining -= Time::RealDelta();
        }
        co_await engine::NextFrame();
    }

    _adBreakState = AdBreakState::Ready;
    if (std::exchange(_pendingFirstInterDelay, false)) {
        StaticVariables::SetHasConsumedFirstInterAdDelay(true);
    }
    co_await WaitUntilAdBreakCanPresent();

    // Cleared before ScheduleAdBreak can run, because that stops whatever task the handle holds,
    // and here it would be this very one.
    _adBreakTimerTask = {};
    // Without a popup this round is given up and the next begins after a regular delay.
    if (!TryShowAdBreakPopup()) {
        ScheduleAdBreak(RegularDelay());
    }
}

engine::Task AdsManager::WaitUntilAdBreakCanPresent() {
    // Zero lets the first request go out at once. Later ones are at least five seconds apart, for
    // example at 100, 105 and 110.
    double nextLoadAt = 0.0;
    while (!CanPresentAdBreak()) {
        // No time is counted here, so a pending skip is dropped before it can swallow the first
        // tick of the next countdown.
        _skipNextAdBreakTimerDelta = false;
        if (!_applicationPaused && _isMaxInitialized && !IsNonRewardAdsDisabled() &&
            Time::Real() >= nextLoadAt) {
            LoadMaxInterstitial();
            nextLoadAt = Time::Real() + AdBreakLoadRetryIntervalSeconds;
        }
        co_await engine::NextFrame();
    }
}

bool AdsManager::CanPresentAdBreak() {
    if (_adBreakState != AdBreakState::Ready || _applicationPaused) {
        return false;
    }
    const bool canShowAd = IsInterstitialAllowedForCurrentSession() && !_isFullScreenAdShowing &&
                           IsAvailable(AdsType::Interstitial) && CanShowInterstitialNow();
    if (!canShowAd || Time::Real() < _adBreakBlockedUntilUnscaledTime || IsIapPurchaseInFlight()) {
        return false;
    }
    // The order matters. IsGameCalm has made sure that a GameController exists before
    // ShouldWaitForAutoHype dereferences it.
    return IsMainScreenClear() && IsGameCalm() && !ShouldWaitForAutoHype();
}

// A hype phase that the auto-click booster is about to earn is not to be cut off.
bool AdsManager::ShouldWaitForAutoHype() {
    const GameController& game = *GameController::Instance();
    // Once hype has come near under auto-click, the flag keeps itself set: a rise to 0.65 followed
    // by a fall to 0.3 still waits. It drops when auto-click is no longer active, when OnHypeEnded
    // clears it or when a new countdown is scheduled.
    _waitForAutoHype = game.IsAutoClickActive() && (_waitForAutoHype || IsNearHype(game));
    return _waitForAutoHype;
}

bool AdsManager::TryShowAdBreakPopup() {
    auto* popup = UIManager::Instance()->GetPopup<AdBreakPopup>(PopupId::AdBreakPopup);
    if (!popup) {
        return false;
    }
    // State, flag and callback are all set before Play, so a finish reported from inside Play or
    // Show is accepted and its new countdown is not overwritten.
    _adBreakState = AdBreakState::Presenting;
    SetAdBreakPopupActive(true);
    popup->SetOnAdBreakFinished({this, &AdsManager::OnAdBreakFinished});
    popup->Play();
    popup->Show();
    return true;
}

void AdsManager::SetAdBreakPopupActive(bool isActive) {
    // The hype pause is refreshed only on a real change, so repeated calls with the same value
    // have no effect.
    if (std::exchange(_isAdBreakPopupActive, isActive) != isActive) {
        RefreshHypePause();
    }
}

void AdsManager::OnAdBreakFinished() {
    // A finish that comes after the flag has been lowered, by an earlier report or by
    // ReleaseInstance, must not start another countdown.
    if (_isAdBreakPopupActive) {
        SetAdBreakPopupActive(false);
        _useRegularDelayForNextAdBreak = false;
        ScheduleAdBreak(RegularDelay());
    }
}
