/*
 * Turns the saved deadlines of the room items into effects that play one at a time.
 * EvaluateUpgrades reads the save, queues an effect for an item whose level to show has risen, and
 * sets a single timer for the nearest deadline, which leads back to it. PlayQueue takes the
 * requests in order and raises displayedLevel only after the animation, so queuedLevel runs ahead
 * while an effect waits. The deadline stays in the save until its effect has been shown.
 */
#include "core/visuals/RoomVisualController.h"

#include "data/save/StaticVariables.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/values/Math.h"
#include "foundation/audio/SoundSystem.h"

using engine::DateTime;
using engine::Object;
using engine::Task;
using engine::WallClock;

namespace {

constexpr char ColorRampLuminosity[] = "_ColorRampLuminosity";
constexpr char ColorRampBlend[] = "_ColorRampBlend";

// A crossing takes precedence over the rest. Without one, a move from -1 to 0 is a Reveal and one
// from 0 to 1 is Small.
UpgradeEffectType EffectTypeOf(TypeItemRoom type, int fromLevel, int targetLevel) {
    if (RoomVisualController::CrossesMajorVisualLevel(type, fromLevel, targetLevel)) {
        return UpgradeEffectType::Big;
    }
    return fromLevel < 0 && targetLevel >= 0 ? UpgradeEffectType::Reveal : UpgradeEffectType::Small;
}

// From 0 for the object's own colours to 1 for pure gold.
void SetColorRamp(const Object& object, float value) {
    for (auto* renderer :
         object.GetAllInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive)) {
        const auto& material = renderer->GetMaterial();
        if (material && material->HasProperty(ColorRampLuminosity) &&
            material->HasProperty(ColorRampBlend)) {
            renderer->Overrides().SetFloat(ColorRampLuminosity, engine::Clamp01(value));
            renderer->Overrides().SetFloat(ColorRampBlend, engine::Clamp01(value));
        }
    }
}

// DateTime::Min() stands for no deadline. With level 5 in the save and 4 shown, the deadline
// stays, as the finished level has yet to appear.
void ClearFinishedDeadline(TypeItemRoom type, int shownLevel) {
    const DateTime deadline = StaticVariables::GetTimeItemRoomUpgrade(type);
    if (deadline != DateTime::Min() && deadline <= WallClock::Now() &&
        shownLevel >= StaticVariables::GetItemRoomLevel(type)) {
        StaticVariables::SetTimeItemRoomUpgrade(type, DateTime::Min());
    }
}

} // namespace

void RoomVisualController::EvaluateUpgrades() {
    if (!_isInitialized || !IsLive()) {
        return;
    }
    const DateTime now = WallClock::Now();
    std::optional<DateTime> nextDeadline;
    bool hasNewlyFinished = false;

    for (const TypeItemRoom type : AllRoomItems) {
        const DateTime deadline = StaticVariables::GetTimeItemRoomUpgrade(type);
        const bool isUpgrading = deadline > now;
        if (isUpgrading) {
            nextDeadline = std::min(nextDeadline.value_or(deadline), deadline);
        }
        // A passed deadline can stay in the save over many calls, so the last one seen is kept and
        // each is announced once. A running upgrade stores Min, which readies the item for its
        // next finish.
        const DateTime passed = isUpgrading ? DateTime::Min() : deadline;
        const DateTime handled = std::exchange(StateOf(type).handledDeadline, passed);
        hasNewlyFinished = hasNewlyFinished || (passed != DateTime::Min() && passed != handled);

        // Effects wait until the shop no longer covers the room.
        if (!_isUpgradePopupOpen) {
            QueueEffect(type, LevelToShow(type, isUpgrading));
        }
    }

    if (hasNewlyFinished) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    }
    ScheduleDeadline(nextDeadline);
}

void RoomVisualController::ScheduleDeadline(std::optional<DateTime> deadline) {
    // An unchanged deadline leaves the running timer alone, so frequent evaluations do not restart
    // it.
    if (std::exchange(_scheduledDeadline, deadline) == deadline) {
        return;
    }
    _deadlineTask.Stop();
    if (deadline) {
        _deadlineTask = StartTask(AwaitDeadline(*deadline));
    }
}

Task RoomVisualController::AwaitDeadline(DateTime deadline) {
    co_await engine::NextFrame();
    if (const double seconds = (deadline - WallClock::Now()).TotalSeconds(); seconds > 0.0) {
        co_await engine::RealSeconds(seconds);
    }
    // Forgotten first, because ScheduleDeadline ignores a deadline it already holds. If the wall
    // clock is still short of it, the same one can then be scheduled again.
    _scheduledDeadline.reset();
    EvaluateUpgrades();
}

void RoomVisualController::QueueEffect(TypeItemRoom type, int targetLevel) {
    int& queuedLevel = StateOf(type).queuedLevel;
    if (queuedLevel >= targetLevel) {
        return;
    }
    const auto waiting = std::ranges::find(_pendingEffects, type, &UpgradeEffectRequest::Type);
    // A waiting request is widened and keeps its FromLevel: 2 to 3, then a target of 4, plays once
    // as 2 to 4. The kind is worked out again, since the longer move may cross into a new look.
    if (waiting != _pendingEffects.end()) {
        waiting->TargetLevel = targetLevel;
        waiting->EffectType = EffectTypeOf(type, waiting->FromLevel, targetLevel);
    } else {
        _pendingEffects.push_back(
            {type, queuedLevel, targetLevel, EffectTypeOf(type, queuedLevel, targetLevel)});
    }
    queuedLevel = targetLevel;
    if (!_queueTask.IsRunning()) {
        _queueTask = StartTask(PlayQueue());
    }
}

Task RoomVisualController::PlayQueue() {
    co_await engine::NextFrame();
    while (!_pendingEffects.empty()) {
        // Copied and removed before the wait, as QueueEffect may change the deque while the effect
        // plays.
        const UpgradeEffectRequest request = _pendingEffects.front();
        _pendingEffects.pop_front();
        if (request.TargetLevel <= StateOf(request.Type).displayedLevel) {
            continue;
        }
        // The room itself fills the screen, and is too large to bounce.
        if (request.Type != TypeItemRoom::Item11) {
            co_await Animate(request);
        }
        StateOf(request.Type).displayedLevel = request.TargetLevel;
        ShowLevel(request.Type, request.TargetLevel);
        ClearFinishedDeadline(request.Type, request.TargetLevel);
        EvaluateUpgrades();
    }
}

// A small upgrade glows for a moment. A new look appears in gold, and cools to its own colours.
Task RoomVisualController::Animate(UpgradeEffectRequest request) {
    Object* object = FindStageObject(request.Type, request.TargetLevel);
    if (!object || _upgradeAnimationDuration <= 0.0f) {
        co_return;
    }
    const bool isSmall = request.EffectType == UpgradeEffectType::Small;
    // PlayQueue shows the level only after the animation, so a new look has to be brought in here
    // to be seen at all.
    if (!isSmall) {
        ShowLevel(request.Type, request.TargetLevel);
    }
    SoundSystem::Play(TypeSound::ItemSmallUpgrade);

    const engine::Vec2 restScale = object->GetTransform().Scale();
    // Halfway, the sine is 1, and a punch of 0.1 gives 1.1 times the resting scale. It is 0 at
    // both ends, so the object starts and finishes at rest.
    const auto show = [object, restScale, isSmall, punch = _punchScaleAmount](float progress) {
        const float swell = std::sin(progress * engine::Pi);
        SetColorRamp(*object, isSmall ? swell : 1.0f - progress);
        object->GetTransform().SetScale(restScale * (1.0f + swell * punch));
    };
    show(0.0f);
    _animation.object = object;
    _animation.restScale = restScale;
    _animation.tween = engine::TweenValue(*object, 0.0f, 1.0f, _upgradeAnimationDuration, show)
                           .Eased(engine::Ease::Linear);
    co_await _animation.tween;
    EndAnimation();
}

void RoomVisualController::EndAnimation() {
    // Stopped first, so that the tween cannot overwrite the colours and scale restored below.
    _animation.tween.Kill();
    if (_animation.object) {
        SetColorRamp(*_animation.object, 0.0f);
        _animation.object->GetTransform().SetScale(_animation.restScale);
    }
    _animation.object = nullptr;
}
