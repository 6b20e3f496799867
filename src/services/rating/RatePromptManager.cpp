/*
 * Decides when to show the rating popup by counting foreground gameplay seconds towards a
 * threshold that depends on the day. Tracking begins on the first frame or when the claim tutorial
 * completes; a routine then ticks, raises the saved progress and either shows the popup or leaves
 * it pending. Pending shows are retried on resume, on focus, after the hype animation and when the
 * ad cooldown ends. The free tutorial gift has its own pending flag and retry routine, but both
 * routes end in ShowRatePopupNow and share _shownThisSession.
 */
#include "services/rating/RatePromptManager.h"

#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "foundation/tools/ZORPrefs.h"
#include "foundation/ui/UIManager.h"
#include "services/rating/InAppReviewManager.h"
#include "ui/main/GamePlayUI.h"

using engine::RealSeconds;
using ZORTool::Tools::ZORPrefs;

namespace {

constexpr float TutGiftRetrySeconds = 0.25f;

bool IsRatingOn() {
    return RemoteConfig::Exists() && RemoteConfig::Instance()->OnOffRate;
}

bool IsReviewed() {
    return InAppReviewManager::IsShowReview();
}

// Goes by calendar date, not by 24 hours: a tutorial finished at 23:50 leaves its day ten minutes
// later. The minimum date means no completion is recorded, which counts as a later day.
bool IsTutDay() {
    const engine::DateTime completed = StaticVariables::GetUpgradeTutorial2CompletedTime();
    return completed != engine::DateTime::Min() &&
           completed.Date() == engine::WallClock::Now().Date();
}

float GetThresholdSeconds() {
    return IsTutDay() ? RatePromptManager::Day1ThresholdSeconds
                      : RatePromptManager::Day2PlusThresholdSeconds;
}

// The cap holds on the tutorial day only; on later days the stored count is not consulted.
bool IsDayCapReached() {
    return IsTutDay() &&
           StaticVariables::RateShowCountOnTutDay() >= RatePromptManager::MaxShowsOnTutDay;
}

bool IsGameplayReady() {
    const auto* screen = GamePlayUI::Find();
    return screen && screen->IsPresented() && screen->IsReady();
}

bool IsIdolHypePlaying() {
    const IdolController* idol =
        GameController::Exists() ? GameController::Instance()->IdolController.Get() : nullptr;
    return idol && idol->CurrentState() == IdolState::Hype;
}

bool IsPresentedOverlay(PopupId id) {
    // The gameplay screen is left out because IsGameplayReady requires it to be presented;
    // counting it as an overlay would block every show. The daily reward still counts while it is
    // hiding, so the rating popup waits until it has gone.
    const BasePopup* popup = id == PopupId::GamePlayUI ? nullptr : UIManager::FindPopup(id);
    return popup &&
           (popup->IsPresented() || (id == PopupId::DailyRewardPopup && popup->IsHiding()));
}

bool HasPresentedOverlayPopup() {
    const auto* screen = GamePlayUI::Find();
    return (screen && screen->ShouldDeferAutomaticPopupsForStartupRewards()) ||
           std::ranges::any_of(engine::EnumValues<PopupId>, IsPresentedOverlay);
}

// Tick changes the progress without calling this, so pausing, losing focus, quitting and releasing
// the instance each do.
void SaveWithFlush() {
    StaticVariables::SaveData(true);
}

} // namespace

void RatePromptManager::RegisterInstance() {
    Singleton::RegisterInstance();
    EventDispatcher& events = EventDispatcher::Instance();
    events.AddListener(EventName::OnUpgradeTutorial2Completed,
                       {this, &RatePromptManager::OnUpgradeTutorial2Completed});
    events.AddListener(EventName::OnGameplayClaimTutorialCompleted,
                       {this, &RatePromptManager::OnGameplayClaimTutorialCompleted});
    IdolController::OnHypeAnimStop.Add({this, &RatePromptManager::TryFlushPendingShow});
}

void RatePromptManager::ReleaseInstance() {
    EventDispatcher& events = EventDispatcher::Instance();
    events.RemoveListener(EventName::OnUpgradeTutorial2Completed,
                          {this, &RatePromptManager::OnUpgradeTutorial2Completed});
    events.RemoveListener(EventName::OnGameplayClaimTutorialCompleted,
                          {this, &RatePromptManager::OnGameplayClaimTutorialCompleted});
    IdolController::OnHypeAnimStop.Remove({this, &RatePromptManager::TryFlushPendingShow});
    StopAllTasks();
    SaveWithFlush();
    Singleton::ReleaseInstance();
}

void RatePromptManager::MarkQuitting() {
    Singleton::MarkQuitting();
    SaveWithFlush();
}

void RatePromptManager::OnFirstFrame() {
    TryBeginTracking();
}

void RatePromptManager::OnPause(bool isPaused) {
    _isApplicationPaused = isPaused;
    if (isPaused) {
        SaveWithFlush();
    } else {
        TryFlushPendingShow();
    }
}

void RatePromptManager::OnFocus(bool hasFocus) {
    _hasApplicationFocus = hasFocus;
    if (hasFocus) {
        TryFlushPendingShow();
    } else {
        SaveWithFlush();
    }
}

void RatePromptManager::OnUpgradeTutorial2Completed(EventName, const EventData&) {
    // ApplySessionStartLogic clears this flag, so the gift route needs a completion that comes
    // after tracking has begun.
    _tutorial2CompletedThisSession = true;
}

void RatePromptManager::OnGameplayClaimTutorialCompleted(EventName, const EventData&) {
    TryBeginTracking();
}

void RatePromptManager::NotifyInterOrRewardedClosed() {
    // Set to the full length again by each ad, not added to what is left.
    _postAdShowCooldownRemaining = PostAdShowCooldownSeconds;
}

void RatePromptManager::NotifyUserRated() {
    InAppReviewManager::SetIsShowReview(true);
    _pendingShow = false;
    _pendingTutGiftRateShow = false;
    _shownThisSession = true;
    StaticVariables::SetRateShownLastSession(true);
    SaveWithFlush();
    // With the reviewed mark stored, TryBeginTracking will not start the routine again unless that
    // mark is cleared.
    _tickRoutine.Stop();
}

void RatePromptManager::NotifyRatePopupClosed() {
    // Changes nothing when ShowRatePopupNow has already marked the show; it matters for a popup
    // opened in some other way.
    MarkShownAndPersist();
}

bool RatePromptManager::IsBlockedByHypeOrOverlay() const {
    return IsIdolHypePlaying() || HasPresentedOverlayPopup();
}

bool RatePromptManager::CanCountPlayTime() const {
    return IsAppForeground() && IsGameplayReady();
}

bool RatePromptManager::IsBlocked() const {
    return IsPostAdCooldownActive() || IsBlockedByHypeOrOverlay();
}

bool RatePromptManager::CanShowNow() const {
    return IsGameplayReady() && !IsBlocked();
}

void RatePromptManager::TryBeginTracking() {
    if (!IsRatingOn() || IsReviewed()) {
        _tickRoutine.Stop();
        return;
    }
    // Until the claim tutorial is complete no time is counted; its event brings control back here.
    if (!ZORPrefs::GetBool(StringsSafeAccess::PREF_GAMEPLAY_TUT_CLAIM_COMPLETE)) {
        return;
    }
    // This method can run both on the first frame and after the tutorial, so the reset is guarded
    // to keep a second call from wiping the session's state.
    if (!_sessionApplied) {
        ApplySessionStartLogic();
    }
    _isCountingEnabled = true;
    if (!_tickRoutine.IsRunning()) {
        _tickRoutine = StartTask(TickRoutine());
    }
}

void RatePromptManager::ApplySessionStartLogic() {
    _sessionApplied = true;
    _shownThisSession = false;
    _pendingShow = false;
    _tutorial2CompletedThisSession = false;
    _pendingTutGiftRateShow = false;

    const float threshold = GetThresholdSeconds();
    // If the threshold were 300 and the minimum 60, a saved 280 would leave 20, so progress would
    // drop back to 240. A saved 300 leaves 0 and is kept, so a show that was still blocked last
    // time comes due on the first counted tick.
    const float remaining = threshold - StaticVariables::RatePlaySecondsTowardShow();
    if (StaticVariables::RateShownLastSession()) {
        StaticVariables::SetRatePlaySecondsTowardShow(0.0f);
    } else if (remaining > 0.0f && remaining < MinRemainingSeconds) {
        // A player who has only just arrived is not asked.
        StaticVariables::SetRatePlaySecondsTowardShow(threshold - MinRemainingSeconds);
    }
    // Cleared only after it has been read above; a show in this session sets it again for the next
    // one.
    StaticVariables::SetRateShownLastSession(false);
    SaveWithFlush();
}

engine::Task RatePromptManager::TickRoutine() {
    while (true) {
        co_await RealSeconds(TickIntervalSeconds);
        Tick(TickIntervalSeconds);
    }
}

void RatePromptManager::Tick(float delta) {
    if (!IsRatingOn() || !_isCountingEnabled || IsReviewed()) {
        return;
    }
    // Runs ahead of the returns below, so the cooldown keeps falling even when play time is not
    // being counted. It stands still while the app is in the background.
    if (IsPostAdCooldownActive() && IsAppForeground()) {
        _postAdShowCooldownRemaining = std::max(0.0f, _postAdShowCooldownRemaining - delta);
        if (!IsPostAdCooldownActive()) {
            TryFlushPendingShow();
        }
    }
    // A waiting gift show also suspends the count, so the two routes do not compete for the same
    // popup.
    if (_shownThisSession || _pendingTutGiftRateShow) {
        return;
    }
    if (!CanCountPlayTime()) {
        TryFlushPendingShow();
        return;
    }
    if (IsDayCapReached()) {
        return;
    }
    const float threshold = GetThresholdSeconds();
    // Capped at the threshold, so while the popup is blocked progress stays full and each counted
    // tick tries again.
    const float progress =
        std::min(threshold, StaticVariables::RatePlaySecondsTowardShow() + delta);
    StaticVariables::SetRatePlaySecondsTowardShow(progress);
    if (progress >= threshold) {
        TryShowRatePopup();
    }
}

void RatePromptManager::TryShowRatePopup() {
    if (IsBlocked()) {
        _pendingShow = true;
    } else {
        ShowRatePopupNow();
    }
}

void RatePromptManager::TryFlushPendingShow() {
    if (!IsRatingOn()) {
        return;
    }
    // The gift show goes first. If it opens the popup, _shownThisSession is true by the next line
    // and the ordinary pending show is dropped.
    TryFlushTutGiftRateShow();
    if (_shownThisSession || IsReviewed()) {
        _pendingShow = false;
    } else if (_pendingShow && CanShowNow()) {
        ShowRatePopupNow();
    }
}

void RatePromptManager::ShowRatePopupNow() {
    // Both pending flags are cleared and the show is marked before the popup opens, so anything
    // its opening sets off finds no show left to flush.
    _pendingShow = false;
    _pendingTutGiftRateShow = false;
    MarkShownAndPersist();
    if (UIManager::Exists()) {
        UIManager::Instance()->ShowPopup(PopupId::RatePopup);
    }
}

void RatePromptManager::MarkShownAndPersist() {
    // The first call in a session does the work; the popup's closing then returns here, so one
    // show is not counted twice.
    if (std::exchange(_shownThisSession, true)) {
        return;
    }
    StaticVariables::SetRateShownLastSession(true);
    // On the tutorial day a stored count of 1 becomes 2, which IsDayCapReached then compares with
    // the cap.
    if (IsTutDay()) {
        StaticVariables::SetRateShowCountOnTutDay(StaticVariables::RateShowCountOnTutDay() + 1);
    }
    StaticVariables::SetRatePlaySecondsTowardShow(0.0f);
    SaveWithFlush();
}

bool RatePromptManager::CanTriggerTutGiftRateShow() const {
    // The stored flag makes this a one-time offer across sessions, while the other conditions
    // belong to the present state.
    return IsRatingOn() && !IsReviewed() && !StaticVariables::RateShownAfterTutSmallGiftFree() &&
           _tutorial2CompletedThisSession && !_shownThisSession;
}

void RatePromptManager::TryShowAfterTutSmallGiftFreeClaimed() {
    if (!CanTriggerTutGiftRateShow()) {
        return;
    }
    if (!IsBlocked()) {
        ShowTutGiftRatePopupNow();
        return;
    }
    // Left pending when an ad cooldown, the hype animation or an overlay is in the way; a repeated
    // claim reuses the routine already running.
    _pendingTutGiftRateShow = true;
    if (!_tutGiftFlushRoutine.IsRunning()) {
        _tutGiftFlushRoutine = StartTask(TutGiftRateFlushRoutine());
    }
}

engine::Task RatePromptManager::TutGiftRateFlushRoutine() {
    // Retries every 0.25 seconds until the flag clears. A resume or the end of the hype animation
    // may flush the show first, and that also stops this routine.
    while (_pendingTutGiftRateShow) {
        TryFlushTutGiftRateShow();
        co_await RealSeconds(TutGiftRetrySeconds);
    }
}

void RatePromptManager::TryFlushTutGiftRateShow() {
    if (!_pendingTutGiftRateShow) {
        return;
    }
    // A lasting block drops the flag and ends the retries, while a passing one leaves both in
    // place for the next attempt.
    if (IsTutGiftRatePermanentlyBlocked()) {
        _pendingTutGiftRateShow = false;
        _tutGiftFlushRoutine.Stop();
    } else if (CanShowNow()) {
        ShowTutGiftRatePopupNow();
    }
}

void RatePromptManager::ShowTutGiftRatePopupNow() {
    _tutGiftFlushRoutine.Stop();
    // Stored before ShowRatePopupNow so that the save made while marking the show includes it.
    StaticVariables::SetRateShownAfterTutSmallGiftFree(true);
    ShowRatePopupNow();
}
