#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Color.h"
#include "engine/values/Vec2.h"

#include <algorithm>
#include <vector>

namespace engine {
class ParticleEmitter;
}

// The particles around the idol when a skill rises. It goes back to its pool after its duration in
// real time, looking as it did when it was made.
class SkillUpgradeEffect final : public engine::Component {
public:
    float Duration() const { return std::max(_duration, 0.0f); }

    // Both play it for that long; a replay first clears what is still showing.
    void Configure(float duration);
    void Replay(float duration);

private:
    struct Layer {
        engine::Ref<engine::ParticleEmitter> emitter;
        engine::Color startColor;
        float lightRatio = 0.0f;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void ClearParticles();
    void RestoreDefaults();
    void RestartTimer();
    engine::Task ReturnWhenOver();

    float _duration = 1.0f;
    std::vector<Layer> _layers;
    engine::Vec2 _baseLocalScale{1.0f, 1.0f};
    engine::TaskHandle _recycleTask;
};
