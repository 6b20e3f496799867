#pragma once

#include "data/save/TypeSkill.h"
#include "engine/scene/Component.h"
#include "engine/values/DateTime.h"
#include "foundation/events/EventDispatcher.h"

#include <array>
#include <optional>

class EffectPool;

// Watches the skills' upgrades to their end, which releases their followers, and celebrates: one
// effect for whatever has completed since the last.
class SkillVisualController final : public engine::Component {
public:
    static constexpr int SkillCount = AllSkills.size();
    static constexpr int DefaultMaxConcurrentEffects = 2;

    // Optional. A pool of SkillUpgradeEffects, which appear where it is.
    engine::Ref<EffectPool> _upSkillEffect;
    float _effectDuration = 1.0f;
    int _maxConcurrentEffects = DefaultMaxConcurrentEffects;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFocus(bool hasFocus) override;
    void OnUpdateItemSkill(EventName, const EventData&) { Evaluate(); }

    void Evaluate();
    void Celebrate();
    void ScheduleDeadline(std::optional<engine::DateTime> deadline);
    engine::Task AwaitDeadline(engine::DateTime deadline);

    // For each skill, the completed level whose effect has been shown.
    std::array<int, SkillCount> _playedLevels{};
    std::optional<engine::DateTime> _scheduledDeadline;
    engine::TaskHandle _deadlineTask;
};
