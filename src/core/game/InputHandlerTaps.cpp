/*
 * Taps are paid, shown and repeated automatically here. PayTap is the gate: it checks the sliding
 * windows, pays coins through PayCoins and passes taps on to the hype meter. Hearts, sound and
 * poses run apart from payment, so a tap can be seen without earning. TapAutomatically drives both
 * sides on separate timers, for the booster and for the hype phase, each with its own task handle.
 */
#include "core/game/InputHandler.h"

#include "core/game/GameController.h"
#include "core/visuals/EffectPool.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/values/Random.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"
#include "ui/main/GamePlayUI.h"

using engine::BigInteger;
using engine::Random;
using engine::Task;
using engine::Time;

namespace {

// A window of zero or less would give automatic taps no interval to wait, so WindowSeconds raises
// it to this.
constexpr float ShortestTapTimeWindow = 0.01f;

// In a hype phase, this many coins or more fly in two flocks.
constexpr int HypeSplitDonateVfxMinAmount = 2;
constexpr float HypeSplitDonateVfxDelaySeconds = 0.2f;

} // namespace

void InputHandler::StartAutoClick() {
    StopHoldTap();
    // Stays set through a hype phase, so that ResetHypeMeter can bring the booster back
    // afterwards.
    _isAutoClickActive = true;
    StartAutoClickRoutine();
}

void InputHandler::StopAutoClick() {
    _isAutoClickActive = false;
    _autoClickTask.Stop();
}

// Repeated calls do not start a second task. A hype phase or a story ends the loop, and it takes
// another call to this method to start it again.
void InputHandler::StartAutoClickRoutine() {
    if (_isAutoClickActive && !_isHypePlaying && !_autoClickTask.IsRunning()) {
        _autoClickTask = StartTask(TapAutomatically(TapKind::Limited));
    }
}

// Taps as often as the windows let through, with many more hearts than that.
Task InputHandler::TapAutomatically(TapKind kind) {
    const bool isHype = kind == TapKind::DuringHype;
    // Hype taps do not fill the meter, so the coin limit alone sets their pace. Otherwise the
    // larger limit does, so that neither window goes short: with limits of 8 and 5 in one second,
    // a tap comes every 0.125 seconds and the meter's window refuses the surplus.
    const int tapsPerWindow =
        isHype ? MaxTapCoinCount() : std::max(MaxTapCoinCount(), MaxTapHypeCount());
    const double tapInterval = WindowSeconds() / tapsPerWindow;
    // Zero or a negative setting still shows one heart a second.
    const double heartInterval = 1.0 / std::max(_autoTapVisualPerSecond, 1);
    const auto isOn = [this, isHype] {
        return isHype ? _isHypePlaying : !_isHypePlaying && !GameController::IsStoryPresenting();
    };

    // The first tap and the first heart come half an interval in, not at once.
    double nextTap = Time::Game() + tapInterval / 2;
    double nextHeart = Time::Game() + heartInterval / 2;
    while (isOn()) {
        if (Time::Game() >= nextHeart) {
            ShowAutomaticTap();
            nextHeart = Time::Game() + heartInterval;
        }
        if (Time::Game() >= nextTap) {
            PayTap(kind);
            // Counted from now and not from when it was due, so a slow frame is not followed by a
            // burst of taps.
            nextTap = Time::Game() + tapInterval;
        }
        if (isHype) {
            // The hype's end stops this task, so it need look again only when something is due.
            co_await engine::Seconds(std::min(nextHeart, nextTap) - Time::Game());
        } else {
            co_await engine::NextFrame();
        }
    }
}

double InputHandler::WindowSeconds() const {
    return std::max(_tapTimeWindow, ShortestTapTimeWindow);
}

// True when it paid coins. The meter has a window of its own, and may count a tap that did not.
bool InputHandler::PayTap(TapKind kind) {
    // Checked before the windows, so a tap refused here uses up no place in them.
    if (GameController::IsStoryPresenting() || !GameController::Exists()) {
        return false;
    }
    // Held taps skip the window and are not recorded in it, so they take no places from limited
    // taps.
    const auto enters = [this, kind](TapWindow& window, int limit) {
        return kind == TapKind::Held || window.TryEnter(Time::Real(), WindowSeconds(), limit);
    };

    // Coins come before the meter. The tap that fills it is therefore still shown as an ordinary
    // one, in a single flock, because _isHypePlaying is not yet set.
    const bool isPaid = enters(_coinWindow, MaxTapCoinCount());
    if (isPaid) {
        PayCoins();
    }
    if (kind != TapKind::DuringHype && enters(_hypeWindow, MaxTapHypeCount())) {
        CountHypeTap();
    }
    return isPaid;
}

// Needs a GameController, which PayTap has checked. The tap is reported even when it rounds to no
// coins, but the earnings event is then left out.
void InputHandler::PayCoins() {
    const auto donation =
        GameController::Instance()->AddCoinDonateFromTap(DataManager::GetTapGps());
    if (donation.roundedCoinAmount > 0) {
        EventDispatcher::Instance().Dispatch(EventName::OnTapEarnView, donation.roundedCoinAmount);
    }
    GameplayTapProcessed.Raise(1);
    ShowCoinFeedback(donation.wholeCoinsCrossed);
}

void InputHandler::ShowCoinFeedback(const BigInteger& wholeCoins) {
    if (wholeCoins <= 0) {
        return;
    }
    // With the booster on, the phone buzzes here, for whole coins. Otherwise PlayTapFeedback
    // buzzes for each tap outside a hype phase.
    if (_isAutoClickActive) {
        Vibration::Haptic(PresetType::Light);
    }
    GamePlayUI* screen = FindReadyScreen();
    if (!screen) {
        return;
    }
    if (_isHypePlaying && wholeCoins >= HypeSplitDonateVfxMinAmount) {
        // Integer halves, with the odd coin in the second flock: 5 coins fly as 2 and then 3.
        const BigInteger half = wholeCoins / 2;
        screen->OnShowVfx(half);
        StartTask(ShowCoinsLater(wholeCoins - half));
    } else {
        screen->OnShowVfx(wholeCoins);
    }
}

// Takes the amount by value because the task outlives its caller. The screen is looked up again
// after the wait, as it may be gone by then; the coins themselves are already paid.
Task InputHandler::ShowCoinsLater(BigInteger amount) {
    co_await engine::RealSeconds(HypeSplitDonateVfxDelaySeconds);
    if (GamePlayUI* screen = FindReadyScreen()) {
        screen->OnShowVfx(amount);
    }
}

GamePlayUI* InputHandler::FindReadyScreen() {
    GamePlayUI* screen = IsGameRunning() ? GamePlayUI::Find() : nullptr;
    return screen && screen->IsReady() ? screen : nullptr;
}

void InputHandler::ShowTapAt(engine::Vec2 screenPoint) {
    if (const engine::Camera* camera = GetCamera(); camera && _heartVisual) {
        _heartVisual->Spawn(camera->ScreenToWorld(screenPoint));
    }
    PlayTapFeedback();
}

void InputHandler::ShowAutomaticTap() {
    if (_heartVisual) {
        _heartVisual->Spawn(autoTapVisualArea.PointAt({Random::Value(), Random::Value()}));
    }
    PlayTapFeedback();
}

void InputHandler::PlayTapFeedback() {
    ShowHypeBar(true, /*immediate=*/false);
    SoundSystem::Play(TypeSound::TapGameplay);
    // While she dances, a tap must not put her into a pose.
    if (_isHypePlaying) {
        return;
    }
    if (!_isAutoClickActive) {
        Vibration::Haptic(PresetType::Light);
    }
    StrikePose(_returnIdleDelay, /*showsBar=*/true);
}

void InputHandler::PlayCharacterTapVisualFeedback(float poseHoldDuration) {
    if (!_isHypePlaying) {
        StrikePose(poseHoldDuration, /*showsBar=*/false);
    }
}

// A pose that she holds already is only kept for longer.
void InputHandler::StrikePose(float seconds, bool showsBar) {
    _spring.Punch();
    // Read before the end time is set below, which would make each pose look like an old one.
    const bool isNewPose = !_poseEndTime;
    // The later end wins. With a pose held until 10.6, a tap at 10.2 for 0.6 seconds extends it to
    // 10.8, while one for 0.1 seconds changes nothing.
    _poseEndTime = std::max(_poseEndTime.value_or(0.0), Time::Real() + seconds);
    _poseShowsBar = _poseShowsBar || showsBar;
    if (IdolController* idol = FindIdol(); idol && isNewPose) {
        idol->SetIdolState(IdolState::Pose);
    }
}

// Leaves the idol's state alone; StartHypePhase sets that itself afterwards.
void InputHandler::EndPose() {
    _poseEndTime.reset();
    _poseShowsBar = false;
    _spring.Rest();
}
