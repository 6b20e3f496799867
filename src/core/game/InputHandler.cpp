/*
 * Turns touches and mouse presses on the stream into taps. Each frame OnFrame reads the pointers:
 * a new press pays one tap at once, and if it is held long enough, a task goes on paying at a
 * steady rate. A single press is tracked at a time in _press, and StopHoldTap ends both it and the
 * task. Stories, tutorials, hype and auto tapping all block taps through CanTap, which is asked
 * again while a press lasts.
 */
#include "core/game/InputHandler.h"

#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "services/tracking/SessionTrackingService.h"

using engine::Input;
using engine::Pointers;
using engine::Time;
using engine::Touch;
using engine::Vec2;

namespace {

// Keeps a remote value of zero or less from turning each short tap into a hold.
constexpr float ShortestHoldActivateSeconds = 0.05f;

} // namespace

int InputHandler::MaxTapCoinCount() {
    return std::max(RemoteConfig::Values().MaxTapCoinCount, 1);
}

int InputHandler::MaxTapHypeCount() {
    return std::max(RemoteConfig::Values().MaxTapHypeCount, 1);
}

bool InputHandler::IsHoldEnabled() {
    return RemoteConfig::Values().OnOffActiveHold;
}

float InputHandler::HoldActivateSeconds() {
    return std::max(RemoteConfig::Values().HoldActivateSeconds, ShortestHoldActivateSeconds);
}

int InputHandler::HoldTapsPerSecond() {
    // At least one, because TapWhileHeld divides by it.
    return std::max(RemoteConfig::Values().HoldTapsPerSecond, 1);
}

engine::Camera* InputHandler::GetCamera() {
    // The remembered camera may have been destroyed since, in which case the main one is looked up
    // again.
    if (!_camera || !_camera->IsLive()) {
        _camera = engine::Camera::Main();
    }
    return _camera.Get();
}

void InputHandler::SetTutorialInputBlocked(bool isBlocked) {
    // Has to be stored before the held press is taken over, since CanTap reads it and would still
    // refuse.
    _isTutorialInputBlocked = isBlocked;
    if (isBlocked) {
        StopHoldTap();
    } else {
        TakeOverHeldPress();
    }
}

// The press that puts a tutorial's card away was kept out as a tap, but a finger that stays down
// does what the card asked of it.
void InputHandler::TakeOverHeldPress() {
    if (_press || !IsHoldEnabled() || !CanTap()) {
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsDown() && !Pointers::IsOverInterface(touch.fingerId)) {
            // No tap is paid here. The time starts now, so the finger has to stay down for the
            // full activation delay before the held taps begin.
            _press = Press{touch.fingerId, Time::Real(), touch.position};
            return;
        }
    }
    // The mouse has its turn only when there are no touches, the same preference that ReadPointers
    // has.
    if (Input::Touches().empty() && Input::IsMouseHeld() &&
        !Pointers::IsOverInterface(Input::MousePointerId)) {
        _press = Press{Input::MousePointerId, Time::Real(), Input::MousePosition()};
    }
}

void InputHandler::StopHoldTap() {
    _press.reset();
    _holdTask.Stop();
}

void InputHandler::OnCreated() {
    const PunchTuning punch{_punchScaleIntensity, _punchTapForce, _punchSpringStiffness,
                            _punchSpringDamping};
    _spring.Attach(_punchScaleTarget ? _punchScaleTarget.Get() : &Owner(), punch);
}

void InputHandler::OnDisabled() {
    StopHoldTap();
}

void InputHandler::OnFrame() {
    if (!IsGameRunning()) {
        return;
    }
    BindHypeBar();
    ReadPointers();
    if (_poseEndTime && Time::Real() >= *_poseEndTime) {
        EndPose();
        if (IdolController* idol = FindIdol()) {
            idol->SetIdolState(IdolState::Idle);
        }
    }
    UpdateHypeMeter();
    // The spring runs on real time, so it keeps its speed when game time is slowed or stopped.
    _spring.Step(Time::RealDelta());
    UpdateHypeBarVisibility();
}

bool InputHandler::IsGameRunning() {
    return DataManager::IsInitialDataReady() && GameController::Exists() &&
           GameController::Instance()->IsInitialized();
}

IdolController* InputHandler::FindIdol() {
    const GameController* game = GameController::Instance();
    return game ? game->IdolController.Get() : nullptr;
}

void InputHandler::ReadPointers() {
    // Hype and auto tapping drop the press altogether, so a finger held through them does not
    // resume its hold afterwards.
    if (_isHypePlaying || _isAutoClickActive) {
        StopHoldTap();
    } else if (!Input::Touches().empty()) {
        ReadTouches();
    } else {
        ReadMouse();
    }
}

void InputHandler::ReadTouches() {
    for (const Touch& touch : Input::Touches()) {
        // The first finger keeps the press, and others are ignored until it lifts. A new press
        // needs a touch that has just begun, so a finger sliding off a button onto the stream does
        // not tap.
        if (_press && _press->pointerId == touch.fingerId) {
            if (touch.IsDown()) {
                UpdatePress(touch.position);
            } else {
                StopHoldTap();
            }
        } else if (!_press && touch.phase == engine::TouchPhase::Began &&
                   !Pointers::IsOverInterface(touch.fingerId)) {
            BeginPress(touch.fingerId, touch.position);
        }
    }

    const auto isTracked = [this](const Touch& touch) {
        return touch.fingerId == _press->pointerId;
    };
    // A finger can vanish from the list without an end being seen, which would leave the press
    // open. The test for a press must come first, because the lambda reads it unchecked.
    if (_press && _press->pointerId != Input::MousePointerId &&
        std::ranges::none_of(Input::Touches(), isTracked)) {
        StopHoldTap();
    }
}

void InputHandler::ReadMouse() {
    // No touches are left at this point, so a press that belongs to a finger is over.
    if (_press && _press->pointerId != Input::MousePointerId) {
        StopHoldTap();
    } else if (Input::WasMousePressed() && !Pointers::IsOverInterface(Input::MousePointerId)) {
        BeginPress(Input::MousePointerId, Input::MousePosition());
    } else if (_press && Input::IsMouseHeld()) {
        UpdatePress(Input::MousePosition());
    } else {
        StopHoldTap();
    }
}

bool InputHandler::IsInputBlocked() const {
    return _isTutorialInputBlocked || GameController::IsStoryPresenting();
}

bool InputHandler::CanTap() const {
    return !IsInputBlocked() && !_isHypePlaying && !_isAutoClickActive;
}

// Unlike CanTap, this stays true during hype and auto tapping: it tells where the pointer is, not
// whether it may pay.
bool InputHandler::IsPointerDownOnStream() const {
    if (IsInputBlocked()) {
        return false;
    }
    const auto isOnStream = [](const Touch& touch) {
        return touch.IsDown() && !Pointers::IsOverInterface(touch.fingerId);
    };
    return std::ranges::any_of(Input::Touches(), isOnStream) ||
           (Input::IsMouseHeld() && !Pointers::IsOverInterface(Input::MousePointerId));
}

void InputHandler::BeginPress(int pointerId, Vec2 position) {
    if (!CanTap()) {
        return;
    }
    // The tap is paid when the finger goes down, without waiting to learn whether it becomes a
    // hold.
    TryManualTap(position);
    if (IsHoldEnabled()) {
        _press = Press{pointerId, Time::Real(), position};
    }
}

void InputHandler::TryManualTap(Vec2 position) {
    ShowTapAt(position);
    // The effect is shown for a refused tap too, while the event and the tracking count accepted
    // ones. Held taps do not pass through here and raise neither.
    if (PayTap(TapKind::Limited)) {
        ManualGameplayTapAccepted.Raise();
        SessionTrackingService::NotifyManualTap();
    }
}

void InputHandler::UpdatePress(Vec2 position) {
    if (!IsHoldEnabled() || !CanTap()) {
        StopHoldTap();
        return;
    }
    _press->position = position;
    // The check for a running task keeps a long press from starting a new one each frame.
    if (!_holdTask.IsRunning() && Time::Real() - _press->startTime >= HoldActivateSeconds()) {
        _holdTask = StartTask(TapWhileHeld());
    }
}

engine::Task InputHandler::TapWhileHeld() {
    // At 10 taps per second a tap due at 5.0 sets the next to 5.1. If the frame for it comes at
    // 5.13, the following one is due at 5.2, so small delays do not add up. If it comes at 5.5,
    // one tap is paid and the count goes on from 5.5.
    double dueTime = Time::Real();
    while (_press && IsHoldEnabled() && CanTap()) {
        if (Time::Real() >= dueTime) {
            ShowTapAt(_press->position);
            PayTap(TapKind::Held);
            // Taps that a slow frame has missed are not made up for.
            dueTime = std::max(dueTime + 1.0 / HoldTapsPerSecond(), Time::Real());
        }
        co_await engine::NextFrame();
    }
    // If tapping was blocked meanwhile, the press is forgotten, and the finger must go down anew
    // or be picked up by TakeOverHeldPress.
    _press.reset();
}
