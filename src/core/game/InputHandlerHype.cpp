/*
 * Counted taps raise the hype meter in steps, an idle spell drains it, and a full meter starts the
 * hype phase. CountHypeTap feeds SetHypeValue, which calls StartHypePhase when the meter fills.
 * UpdateHypeMeter then lowers the value by elapsed time, both for an idle meter and for a running
 * phase, and at zero ResetHypeMeter ends either one. The pauses freeze that drain. The value is
 * kept whether or not a bar is bound to show it.
 */
#include "core/game/InputHandler.h"

#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "ui/main/BarHype.h"
#include "ui/main/GamePlayUI.h"

using engine::Time;

namespace {

constexpr float HypePercentage = 2.0f;
constexpr float PercentageToValue = 0.01f;
constexpr float MaxHypeValue = 1.0f;
// Fifty steps of 0.02 do not quite add up to 1.
constexpr float HypeFullEpsilon = 0.0001f;
// Keeps the divisor in UpdateHypeMeter above zero when there is no idol or her dance has no
// length.
constexpr float ShortestDrainSeconds = 0.01f;

} // namespace

void InputHandler::CountHypeTap() {
    if (_isTutorialHypePaused) {
        return;
    }
    // A tap that interrupts a drain starts a new count at 1 and keeps whatever value is left on
    // the meter.
    _hypeTapCount = std::exchange(_isDraining, false) ? 1 : _hypeTapCount + 1;
    // Must be set before SetHypeValue: if this tap fills the meter, StartHypePhase clears the time
    // again, so no idle drain can begin during the phase.
    _lastHypeTapTime = Time::Real();
    if (_hypeTapCount >= _hypeTapPerPercentage) {
        _hypeTapCount = 0;
        SetHypeValue(_hypeValue + HypePercentage * PercentageToValue, /*isAnimated=*/true);
    }
}

void InputHandler::SetHypeValue(float value, bool isAnimated) {
    // Only a rise from below full counts, so draining down from 1 cannot start the phase again. A
    // sum of 0.99995 is within the tolerance and snaps to 1.
    const bool becomesFull =
        value > _hypeValue && _hypeValue < MaxHypeValue && value >= MaxHypeValue - HypeFullEpsilon;
    _hypeValue = becomesFull ? MaxHypeValue : std::clamp(value, 0.0f, MaxHypeValue);
    ShowHypeValue(isAnimated);
    if (becomesFull) {
        StartHypePhase();
    }
}

// A full meter takes as long to drain as the idol takes to dance.
void InputHandler::UpdateHypeMeter() {
    if (_isTutorialHypePaused || _adBreakPausedSince || _storyPausedSince) {
        return;
    }
    if (!_isDraining && _lastHypeTapTime &&
        Time::Real() - *_lastHypeTapTime >= _timeStartResetHypeState) {
        // Taps short of a full step are lost once the drain begins.
        _isDraining = true;
        _hypeTapCount = 0;
    }
    if (!_isDraining && !_isHypePlaying) {
        return;
    }

    const IdolController* idol = FindIdol();
    const float drainSeconds = std::max(idol ? idol->HypeAnimDuration() : 0, ShortestDrainSeconds);
    // With a 10 second dance, a frame of 0.02 seconds takes 0.002 off the meter.
    const float elapsed = _isHypePlaying ? Time::Delta() : Time::RealDelta();
    SetHypeValue(_hypeValue - elapsed / drainSeconds, /*isAnimated=*/false);
    if (_hypeValue <= 0.0f) {
        ResetHypeMeter();
    }
}

// This can run inside the auto-click task, through PayTap. That task is not stopped here: its loop
// ends by itself once it sees _isHypePlaying.
void InputHandler::StartHypePhase() {
    StopHoldTap();
    _lastHypeTapTime.reset();
    _isDraining = false;
    _hypeTapCount = 0;
    _isHypePlaying = true;
    EndPose();
    ShowHypeBar(true, /*immediate=*/false);

    if (IdolController* idol = FindIdol()) {
        GameController::Instance()->SetAutoHypeActive(true);
        idol->SetIdolState(IdolState::Hype);
        _autoHypeTask.Stop();
        _autoHypeTask = StartTask(TapAutomatically(TapKind::DuringHype));
    }
}

// Reached from a finished phase and from an idle drain alike. _isHypePlaying must be false before
// StartAutoClickRoutine, which otherwise refuses to resume the booster.
void InputHandler::ResetHypeMeter() {
    _hypeTapCount = 0;
    _hypeValue = 0.0f;
    _lastHypeTapTime.reset();
    _isDraining = false;
    _isHypePlaying = false;

    if (GameController* game = GameController::Instance()) {
        game->SetAutoHypeActive(false);
    }
    if (IdolController* idol = FindIdol()) {
        idol->StopHype();
    }
    _autoHypeTask.Stop();
    ShowHypeValue(/*isAnimated=*/false);
    ShowHypeBar(false, /*immediate=*/false);
    StartAutoClickRoutine();
}

void InputHandler::SetTutorialHypePaused(bool isPaused) {
    if (std::exchange(_isTutorialHypePaused, isPaused) == isPaused) {
        return;
    }
    if (isPaused) {
        ShowHypeValue(/*isAnimated=*/false);
        ShowHypeBar(true, /*immediate=*/true);
    } else if (_lastHypeTapTime) {
        // The idle wait starts over in full, and a drain already under way is called off.
        _lastHypeTapTime = Time::Real();
        _isDraining = false;
    }
}

void InputHandler::SetAdBreakHypePaused(bool isPaused) {
    SwitchTimedPause(_adBreakPausedSince, isPaused);
}

void InputHandler::SetStoryHypePaused(bool isPaused) {
    if (!SwitchTimedPause(_storyPausedSince, isPaused)) {
        return;
    }
    ShowHypeValue(/*isAnimated=*/false);
    ShowHypeBar(!isPaused && (_hypeValue > HypeFullEpsilon || _isHypePlaying), /*immediate=*/true);
}

// The time that such a pause lasts does not count as idle. False when nothing changes.
bool InputHandler::SwitchTimedPause(std::optional<double>& pausedSince, bool isPaused) {
    if (pausedSince.has_value() == isPaused) {
        return false;
    }
    if (isPaused) {
        pausedSince = Time::Real();
        return true;
    }
    // Moves the last tap forward by the length of the pause. A tap at 10 with a pause from 11 to
    // 16 counts as made at 15, so a wait of 2.5 seconds ends at 17.5.
    if (_lastHypeTapTime && !_isDraining) {
        *_lastHypeTapTime += Time::Real() - *pausedSince;
    }
    pausedSince.reset();
    return true;
}

// Does nothing once a bar is bound; until then each call looks for a ready screen. The new bar
// gets the current value at once, as earlier changes had nowhere to show.
void InputHandler::BindHypeBar() {
    if (_hypeBar) {
        return;
    }
    if (const GamePlayUI* screen = FindReadyScreen()) {
        _hypeBar = screen->barHype;
        ShowHypeValue(/*isAnimated=*/false);
        ShowHypeBar(false, /*immediate=*/true);
    }
}

void InputHandler::UpdateHypeBarVisibility() {
    // During these two pauses the bar stays as the pause set it: shown for the tutorial, hidden
    // for a story.
    if (!_isTutorialHypePaused && !_storyPausedSince) {
        ShowHypeBar(_hypeValue > 0.0f || _isHypePlaying || _poseShowsBar || IsPointerDownOnStream(),
                    /*immediate=*/false);
    }
}

void InputHandler::ShowHypeValue(bool isAnimated) {
    if (_hypeBar) {
        _hypeBar->SetValue(_hypeValue, isAnimated);
    }
}

void InputHandler::ShowHypeBar(bool isVisible, bool immediate) {
    if (_hypeBar) {
        _hypeBar->SetVisible(isVisible, immediate);
    }
}
