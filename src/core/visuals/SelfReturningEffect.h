#pragma once

#include "core/visuals/EffectPool.h"

#include <algorithm>

// An effect that goes back to its pool after so many seconds of game time.
class SelfReturningEffect : public engine::Component {
public:
    explicit SelfReturningEffect(float duration = 1.0f) : _duration(duration) {}

    float Duration() const { return std::max(_duration, 0.0f); }

private:
    void OnEnabled() override { StartTask(ReturnWhenOver()); }

    engine::Task ReturnWhenOver() {
        co_await engine::Seconds(Duration());
        EffectPool::Recycle(Owner());
    }

    float _duration;
};

// The hearts of one tap.
class HeartParticle final : public SelfReturningEffect {
public:
    HeartParticle() : SelfReturningEffect(WaitTime) {}

private:
    static constexpr float WaitTime = 1.5f;
};

// Over a room item that gains a level, that appears, and that changes its look.
class SmallUpgradeEffect final : public SelfReturningEffect {};
class RevealItemEffect final : public SelfReturningEffect {};
class BigUpgradeEffect final : public SelfReturningEffect {};
