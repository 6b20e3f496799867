/*
 * Times the double-coin and auto-click boosters. Each has an end time in game time, a task that
 * switches it off when it expires, and a remaining time in the save. Activation adds the
 * configured seconds to what is left. A story moves the remaining seconds into holding fields and
 * stops both boosters, and resuming starts them again from there. The saved seconds are restored
 * once a session, either after the splash or through a story that comes first.
 */
#include "core/game/GameController.h"

#include "core/game/InputHandler.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "services/tracking/SessionTrackingService.h"
#include "ui/main/GamePlayUI.h"

using engine::Task;
using engine::Time;

namespace {

// An end time that has passed, or the 0 of a stopped booster, gives 0 and not a negative time. The
// subtraction is done in double, so a long session doesn't cost the difference its precision.
float SecondsUntil(double gameTime) {
    return static_cast<float>(std::max(gameTime - Time::Game(), 0.0));
}

void SyncCountdowns() {
    if (GamePlayUI* screen = GamePlayUI::Find()) {
        screen->SyncBoosterCountdownsFromController();
    }
}

} // namespace

void GameController::SetAdsBoostActive(bool isActive) {
    if (!isActive) {
        StopAdsBoostInternal(/*clearPersisted=*/true, /*notifyUi=*/true);
        return;
    }
    // What is left is added to the new time: 60 configured seconds with 25 remaining make 85. A
    // configured time of zero or less changes nothing and sends no event.
    if (const float seconds = RemoteConfig::Values().X2CoinRewardTime; seconds > 0.0f) {
        StartAdsBoostForDuration(seconds + GetAdsBoostRemainingTime(), /*persist=*/true);
        EventDispatcher::Instance().Dispatch(EventName::OnAdsBoostActivated);
    }
}

float GameController::GetAdsBoostRemainingTime() const {
    // During a story the end time has been reset, so the held seconds are the true answer.
    return _boostersPausedForStory ? _storyPausedAdsBoostRemaining : SecondsUntil(_boostEndTime);
}

void GameController::StartAdsBoostForDuration(float totalDuration, bool persist) {
    if (totalDuration <= 0.0f) {
        SetAdsBoostActive(false);
        return;
    }
    // The earlier expiry has to go first, or it would end the extended boost at the old time.
    _adsBoostTask.Stop();
    _boostEndTime = Time::Game() + totalDuration;
    _adsBoostTask = StartTask(ExpireAdsBoost(totalDuration));
    SetAdsMultiplier(AdsMultiplierOn);
    if (persist) {
        StaticVariables::SetAdsBoostRemainingSeconds(totalDuration);
    }
}

Task GameController::ExpireAdsBoost(float seconds) {
    co_await engine::Seconds(seconds);
    // Takes the full way off, which also zeroes the saved seconds. Otherwise a booster that has
    // run out would return at the next launch.
    SetAdsBoostActive(false);
}

void GameController::StopAdsBoostInternal(bool clearPersisted, bool notifyUi) {
    _adsBoostTask.Stop();
    _boostEndTime = 0.0;
    // Without notifyUi the field is written directly, bypassing SetAdsMultiplier; the release of
    // the controller goes this way.
    if (notifyUi) {
        SetAdsMultiplier(AdsMultiplierDefault);
    } else {
        _adsMultiplier = AdsMultiplierDefault;
    }
    if (clearPersisted) {
        StaticVariables::SetAdsBoostRemainingSeconds(0.0f);
    }
}

void GameController::SetAutoClickActive(bool isActive) {
    if (!isActive) {
        StopAutoClickInternal(/*clearPersisted=*/true);
        return;
    }
    if (const float seconds = RemoteConfig::Values().AutoTapRewardTime; seconds > 0.0f) {
        StartAutoClickForDuration(seconds + GetAutoClickRemainingTime(), /*persist=*/true);
        EventDispatcher::Instance().Dispatch(EventName::OnAutoClickActivated);
    }
}

float GameController::GetAutoClickRemainingTime() const {
    return _boostersPausedForStory ? _storyPausedAutoClickRemaining
                                   : SecondsUntil(_autoClickEndTime);
}

void GameController::StartAutoClickForDuration(float totalDuration, bool persist) {
    if (totalDuration <= 0.0f) {
        SetAutoClickActive(false);
        return;
    }
    _autoClickTask.Stop();
    _isAutoClickActive = true;
    SessionTrackingService::NotifyAutoClickChanged(true);
    // With no input handler the booster still counts down and expires as usual.
    if (InputHandler) {
        InputHandler->StartAutoClick();
    }
    _autoClickEndTime = Time::Game() + totalDuration;
    _autoClickTask = StartTask(ExpireAutoClick(totalDuration));
    if (persist) {
        StaticVariables::SetAutoClickRemainingSeconds(totalDuration);
    }
}

Task GameController::ExpireAutoClick(float seconds) {
    co_await engine::Seconds(seconds);
    SetAutoClickActive(false);
}

void GameController::StopAutoClickInternal(bool clearPersisted) {
    _autoClickTask.Stop();
    _autoClickEndTime = 0.0;
    _isAutoClickActive = false;
    if (InputHandler) {
        InputHandler->StopAutoClick();
    }
    if (clearPersisted) {
        StaticVariables::SetAutoClickRemainingSeconds(0.0f);
    }
    // Sent even if the booster was already off. PauseBoostersForStory checks the flag before it
    // calls, and so sends nothing for an idle booster.
    SessionTrackingService::NotifyAutoClickChanged(false);
}

void GameController::PauseBoostersForStory() {
    // A second pause would otherwise replace the held seconds while the boosters are stopped.
    if (_boostersPausedForStory) {
        return;
    }
    // Both are read before the stops below reset the end times, and before the pause flag turns
    // the getters to these very fields.
    _storyPausedAdsBoostRemaining = GetAdsBoostRemainingTime();
    _storyPausedAutoClickRemaining = GetAutoClickRemainingTime();

    // A story at launch comes before the restore: it is the saved time that has to be kept.
    if (!std::exchange(_hasRestoredBoostersThisSession, true)) {
        // A booster that is already running has a newer time than the save, so only an idle one
        // takes the saved value. With 50 seconds saved and nothing started, the 0 read above
        // becomes 50, and resuming starts from that.
        if (!_adsBoostTask.IsRunning()) {
            _storyPausedAdsBoostRemaining = StaticVariables::AdsBoostRemainingSeconds();
        }
        if (!_autoClickTask.IsRunning()) {
            _storyPausedAutoClickRemaining = StaticVariables::AutoClickRemainingSeconds();
        }
    }

    StopAdsBoostInternal(/*clearPersisted=*/false, /*notifyUi=*/true);
    if (_isAutoClickActive) {
        StopAutoClickInternal(/*clearPersisted=*/false);
    }
    _boostersPausedForStory = true;
    StaticVariables::SetAdsBoostRemainingSeconds(_storyPausedAdsBoostRemaining);
    StaticVariables::SetAutoClickRemainingSeconds(_storyPausedAutoClickRemaining);
    SyncCountdowns();
}

void GameController::ResumeBoostersAfterStory() {
    // Does nothing without a pause before it. The flag is cleared first, so that the getters read
    // the new end times again when the countdowns are synced.
    if (std::exchange(_boostersPausedForStory, false)) {
        StartBoosters(std::exchange(_storyPausedAdsBoostRemaining, 0.0f),
                      std::exchange(_storyPausedAutoClickRemaining, 0.0f));
        SyncCountdowns();
    }
}

void GameController::TryRestoreBoostersAfterSplash() {
    // Only the first call in a session starts anything, and none does if a story has already taken
    // over the saved time. Later calls just refresh the countdowns.
    if (!std::exchange(_hasRestoredBoostersThisSession, true)) {
        StartBoosters(StaticVariables::AdsBoostRemainingSeconds(),
                      StaticVariables::AutoClickRemainingSeconds());
    }
    SyncCountdowns();
}

void GameController::StartBoosters(float adsBoostSeconds, float autoClickSeconds) {
    // Zero is skipped here because the start methods treat it as switching off, which would clear
    // the save and, for auto-click, send a notice.
    if (adsBoostSeconds > 0.0f) {
        StartAdsBoostForDuration(adsBoostSeconds, /*persist=*/true);
    }
    if (autoClickSeconds > 0.0f) {
        StartAutoClickForDuration(autoClickSeconds, /*persist=*/true);
    }
}

void GameController::PersistBoosterRemainingImmediate() {
    // Until the restore, the save still holds the last run's time, which must not be erased.
    if (_hasRestoredBoostersThisSession || _adsBoostTask.IsRunning() ||
        _autoClickTask.IsRunning()) {
        // The getters return the held seconds during a story, so leaving the game in the middle of
        // one keeps the paused time.
        StaticVariables::SetBoosterRemainingSeconds(
            GetAdsBoostRemainingTime(), GetAutoClickRemainingTime(), /*saveImmediately=*/true);
    }
}
