/*
 * Compares each skill's completed level with the one last celebrated, and plays one shared effect
 * if any has risen. Evaluate runs on enabling, on focus, on a skill update and when its timer
 * ends; it also clears passed deadlines and sets the timer for the nearest one left. OnCreated has
 * to fill _playedLevels first, or levels gained long ago would be celebrated.
 */
#include "core/visuals/SkillVisualController.h"

#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "core/visuals/EffectPool.h"
#include "core/visuals/SkillUpgradeEffect.h"
#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "foundation/audio/SoundSystem.h"

using engine::DateTime;
using engine::WallClock;

namespace {

// The wait for a deadline looks at the wall clock this often, and in every frame near its end.
constexpr double LongestNapSeconds = 1.0;
constexpr double WakeEarlySeconds = 0.05;
constexpr double FinalStretchSeconds = 0.25;

// The saved level already counts the upgrade that is still running: 3 with a deadline ahead means
// 2 is completed. The result does not go below 0.
int CompletedLevel(TypeSkill skill, DateTime now) {
    const bool isUpgrading = StaticVariables::GetTimeSkillUpgrade(skill) > now;
    return std::max(StaticVariables::GetSkillLevel(skill) - (isUpgrading ? 1 : 0), 0);
}

} // namespace

// What was completed before now counts as shown.
void SkillVisualController::OnCreated() {
    const DateTime now = WallClock::Now();
    for (int index = 0; index < SkillCount; ++index) {
        _playedLevels[index] = CompletedLevel(AllSkills[index], now);
    }
}

void SkillVisualController::OnEnabled() {
    EventDispatcher::Instance().AddListener(EventName::OnUpdateItemSkill,
                                            {this, &SkillVisualController::OnUpdateItemSkill});
    Evaluate();
}

void SkillVisualController::OnDisabled() {
    EventDispatcher::Instance().RemoveListener(EventName::OnUpdateItemSkill,
                                               {this, &SkillVisualController::OnUpdateItemSkill});
    // Stops the timer and forgets its deadline, so that the Evaluate of the next enabling can
    // start it afresh.
    ScheduleDeadline(std::nullopt);
    if (_upSkillEffect) {
        _upSkillEffect->RecycleAll();
    }
}

void SkillVisualController::OnFocus(bool hasFocus) {
    if (hasFocus && IsLive()) {
        Evaluate();
    }
}

void SkillVisualController::Evaluate() {
    const DateTime now = WallClock::Now();
    std::optional<DateTime> nextDeadline;
    bool hasNewLevel = false;
    bool hasDeadlinePassed = false;

    for (int index = 0; index < SkillCount; ++index) {
        const TypeSkill skill = AllSkills[index];
        if (const int level = CompletedLevel(skill, now); level > _playedLevels[index]) {
            _playedLevels[index] = level;
            hasNewLevel = true;
        }

        const DateTime deadline = StaticVariables::GetTimeSkillUpgrade(skill);
        if (deadline > now) {
            nextDeadline = std::min(nextDeadline.value_or(deadline), deadline);
        } else if (deadline != DateTime::Min()) {
            // This grants the followers, also of an upgrade that ended while the game was closed.
            StaticVariables::SetTimeSkillUpgrade(skill, DateTime::Min());
            hasDeadlinePassed = true;
        }
    }

    if (hasNewLevel) {
        Celebrate();
    }
    // Announced after the loop, when the passed deadlines of all the skills have been cleared.
    if (hasDeadlinePassed) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    }
    ScheduleDeadline(nextDeadline);
}

void SkillVisualController::Celebrate() {
    if (const GameController* game = GameController::Instance(); game && game->InputHandler) {
        game->InputHandler->PlayCharacterTapVisualFeedback(_effectDuration);
    }
    if (!_upSkillEffect) {
        return;
    }
    SoundSystem::Play(TypeSound::ItemSmallUpgrade);

    const std::vector<engine::Object*> showing = _upSkillEffect->Spawned();
    // At the limit, the last effect in the list is replayed instead of adding another. The lower
    // bound of 1 also keeps back() from being called on an empty list when the limit is set to 0.
    if (std::ssize(showing) >= std::max(_maxConcurrentEffects, 1)) {
        showing.back()->GetOrAdd<SkillUpgradeEffect>().Replay(_effectDuration);
        return;
    }
    engine::Object& effect = _upSkillEffect->Spawn(_upSkillEffect->GetTransform().WorldPosition());
    effect.GetOrAdd<SkillUpgradeEffect>().Configure(_effectDuration);
}

void SkillVisualController::ScheduleDeadline(std::optional<DateTime> deadline) {
    if (std::exchange(_scheduledDeadline, deadline) == deadline) {
        return;
    }
    _deadlineTask.Stop();
    if (deadline) {
        _deadlineTask = StartTask(AwaitDeadline(*deadline));
    }
}

engine::Task SkillVisualController::AwaitDeadline(DateTime deadline) {
    // With 10 seconds left it naps for 1, with 0.8 left for 0.75, and from 0.25 down it checks
    // again after a nap of zero. Short naps let it notice a wall clock that has moved on in the
    // meantime.
    do {
        const double remaining = (deadline - WallClock::Now()).TotalSeconds();
        const double nap = remaining > FinalStretchSeconds
                               ? std::min(remaining - WakeEarlySeconds, LongestNapSeconds)
                               : 0.0;
        co_await engine::Seconds(nap);
    } while (WallClock::Now() < deadline);
    // Cleared before Evaluate, since ScheduleDeadline would take an equal deadline as already
    // being waited for.
    _scheduledDeadline.reset();
    Evaluate();
}
