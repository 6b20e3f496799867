/*
 * Drives the idol's picture from three states. Idle runs a blinking task, a pose is a single
 * still, and hype runs a timed dance that ends in StopHype, which returns her to idle. The two
 * tasks are kept in handles, so that one can be stopped before the other takes over the picture.
 */
#include "core/visuals/IdolController.h"

#include "core/visuals/Idol.h"
#include "data/resources/SpriteData.h"
#include "data/save/StaticVariables.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/values/Random.h"

using engine::Seconds;
using engine::Sprite;
using engine::Task;

namespace {

constexpr int ZoomOutCamOrder = 66;
constexpr float Room1And2LocalPositionY = -0.4f;
constexpr int Room1And2SortingOrder = 47;
constexpr float Room3LocalPositionY = 0.0f;
constexpr int Room3SortingOrder = 48;

// Less time than this is left over only by rounding.
constexpr double NegligibleSeconds = 1e-4;

} // namespace

// While the dance runs, a request for idle or a pose is dropped, not queued; another hype request
// starts the dance over.
void IdolController::SetIdolState(IdolState state) {
    if (state == IdolState::Hype) {
        PlayHypeAnim();
        return;
    }
    if (_hypeTask.IsRunning()) {
        return;
    }
    ChangeIdolState(state);
    if (state == IdolState::Idle) {
        StartIdleAnim();
    } else {
        _idleTask.Stop();
        ApplyTapPoseSprite(/*pickRandom=*/true);
    }
}

void IdolController::ChangeIdolState(IdolState state) {
    // The new state is stored before the event is raised, so a listener that asks for CurrentState
    // already gets it.
    if (std::exchange(_idolState, state) != state) {
        StateChanged.Raise(state);
    }
}

void IdolController::StopHype() {
    // Dance ends by calling this, so the task stopped here can be the one that is running. Nothing
    // in Dance follows that call.
    _hypeTask.Stop();
    _hypeTask = {};
    StopHypeEffects();
    ChangeIdolState(IdolState::Idle);
    StartIdleAnim();
}

void IdolController::SetSpriteData(std::shared_ptr<const SpriteData> spriteData) {
    _spriteData = std::move(spriteData);
    // The old index belongs to the poses of the previous outfit, which may have had more of them.
    _lastTapPoseIndex = 0;
    if (_idol) {
        _idol->SetHalloweenEffectActive(_spriteData && _spriteData->UseHalloweenEffect());
    }
}

void IdolController::RefreshCurrentStateSprite() {
    switch (_idolState) {
    case IdolState::Idle:
        StartIdleAnim();
        break;
    case IdolState::Pose:
        ApplyTapPoseSprite(/*pickRandom=*/false);
        break;
    case IdolState::Hype:
        ShowHypeFrame();
        break;
    }
}

Sprite IdolController::TryGetLoadedSprite(int index) const {
    return _spriteData ? _spriteData->SetSprites(index) : Sprite();
}

void IdolController::SetVisible(bool isVisible) {
    if (_idol) {
        _idol->Owner().SetActive(isVisible);
    }
}

engine::SpriteRenderer* IdolController::GetIdolSpriteRenderer() const {
    return _idol ? _idol->GetIdolSpriteRenderer() : nullptr;
}

// A house outside House1 to House6 leaves her placement as it was.
void IdolController::ApplyRoomLayout(HouseType house) {
    if (!_idol) {
        return;
    }
    if (house == HouseType::House1 || house == HouseType::House2) {
        _idol->SetRoomLayout(Room1And2LocalPositionY, Room1And2SortingOrder);
    } else if (house >= HouseType::House3 && house <= HouseType::House6) {
        _idol->SetRoomLayout(Room3LocalPositionY, Room3SortingOrder);
    }
}

void IdolController::SetOrderForCamOut() {
    if (_idol) {
        _idol->SetSortingOrder(ZoomOutCamOrder);
    }
}

void IdolController::ResetOrderForCamOut() {
    ApplyRoomLayout(ZORTool::StaticVariables::HouseTypeCurrent());
}

// She keeps her last picture in place of one that is missing.
void IdolController::ShowSprite(const Sprite& sprite) {
    if (_idol && sprite) {
        _idol->SetSprite(sprite);
    }
}

void IdolController::StartIdleAnim() {
    _idleTask.Stop();
    ShowSprite(TryGetLoadedSprite(SpriteData::IdleSpriteIndex));
    // Without a blink picture she stays still on the idle one, and no task runs.
    if (_spriteData && _spriteData->SpriteCount() > SpriteData::IdleBlinkSpriteIndex) {
        _idleTask = StartTask(Blink());
    }
}

Task IdolController::Blink() {
    // With the default times she waits 3 s, closes her eyes for 0.2 s, opens them and waits again.
    for (bool isClosing = true;; isClosing = !isClosing) {
        const float seconds = isClosing ? _timeBetweenIdleBlink : _idleBlinkDuration;
        co_await Seconds(seconds);
        // ChangeIdolState can alter the state during the wait without stopping this task.
        if (_idolState != IdolState::Idle) {
            co_return;
        }
        ShowSprite(TryGetLoadedSprite(isClosing ? SpriteData::IdleBlinkSpriteIndex
                                                : SpriteData::IdleSpriteIndex));
    }
}

void IdolController::ApplyTapPoseSprite(bool pickRandom) {
    if (!_spriteData) {
        return;
    }
    if (pickRandom) {
        _lastTapPoseIndex = engine::Random::Range(0, _spriteData->TapPoseCount());
    }
    // Without a new pick the last index stands, so a refresh repeats the present pose. An outfit
    // that lacks it falls back on its general pose picture.
    const Sprite pose = _spriteData->TryGetTapPose(_lastTapPoseIndex);
    ShowSprite(pose ? pose : TryGetLoadedSprite(SpriteData::PoseSpriteIndex));
}

void IdolController::PlayHypeAnim() {
    _idleTask.Stop();
    _hypeTask.Stop();
    ChangeIdolState(IdolState::Hype);
    if (HypeFrameCount() > 0) {
        _hypeTask = StartTask(Dance());
    } else {
        StopHype();
    }
}

Task IdolController::Dance() {
    _hypeFrameOffset = 0;
    const float step = std::max(_timeBetweenHypeFrame, 0.0f);
    StartHypeEffects();

    double counted = 0.0;
    // The default 30 s at 0.2 s a step give 150 pictures. The tolerance prevents one more when the
    // sum falls just short.
    while (counted + NegligibleSeconds < _hypeAnimDuration) {
        ShowHypeFrame();
        co_await Seconds(step);
        // A step of zero would never add up to the duration, so the frame's own time is counted
        // instead.
        counted += step > 0.0f ? step : engine::Time::Delta();
        ++_hypeFrameOffset;
    }
    StopHype();
}

int IdolController::HypeFrameCount() const {
    // Zero or less when the outfit stops short of the hype pictures, hence the callers' tests for
    // more than zero.
    return _spriteData ? _spriteData->SpriteCount() - SpriteData::FirstHypeSpriteIndex : 0;
}

void IdolController::ShowHypeFrame() {
    if (const int count = HypeFrameCount(); count > 0) {
        // The offset keeps growing and wraps here: with 4 pictures, offset 5 shows the second.
        ShowSprite(TryGetLoadedSprite(SpriteData::FirstHypeSpriteIndex + _hypeFrameOffset % count));
    }
}

void IdolController::StartHypeEffects() {
    if (_lightEffect) {
        _lightEffect->Owner().SetActive(true);
        _lightEffect->Play();
    }
    _isHypeEffectsActive = true;
    OnHypeAnimPlay.Raise();
}

void IdolController::StopHypeEffects() {
    // StopHype also runs when no dance began; the old flag keeps the stop event from being raised
    // then.
    const bool wasActive = std::exchange(_isHypeEffectsActive, false);
    if (_lightEffect) {
        _lightEffect->StopAndClear();
        _lightEffect->Owner().SetActive(false);
    }
    if (wasActive) {
        OnHypeAnimStop.Raise();
    }
}
