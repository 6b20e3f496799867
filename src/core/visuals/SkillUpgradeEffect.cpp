/*
 * Plays the particle layers beneath its object and recycles the object when its real-time duration
 * is over. OnCreated records the scale and each layer's look, which RestoreDefaults puts back
 * before a play and on disabling. A new timer replaces the old one, so playing again prolongs the
 * stay.
 */
#include "core/visuals/SkillUpgradeEffect.h"

#include "core/visuals/EffectPool.h"
#include "engine/render/ParticleEmitter.h"

using engine::ParticleEmitter;

void SkillUpgradeEffect::Configure(float duration) {
    _duration = duration;
    RestoreDefaults();
    for (const Layer& layer : _layers) {
        layer.emitter->Play();
    }
    // An effect that is not live gets its timer from OnEnabled instead, with the duration stored
    // above.
    if (IsLive()) {
        RestartTimer();
    }
}

void SkillUpgradeEffect::Replay(float duration) {
    ClearParticles();
    Configure(duration);
}

void SkillUpgradeEffect::OnCreated() {
    _baseLocalScale = GetTransform().Scale();
    for (auto* emitter :
         Owner().GetAllInChildren<ParticleEmitter>(engine::Search::IncludeInactive)) {
        _layers.push_back({emitter, emitter->startColor, emitter->settings.lightRatio});
    }
}

void SkillUpgradeEffect::OnEnabled() {
    ClearParticles();
    RestartTimer();
}

void SkillUpgradeEffect::OnDisabled() {
    _recycleTask.Stop();
    RestoreDefaults();
}

void SkillUpgradeEffect::ClearParticles() {
    for (const Layer& layer : _layers) {
        layer.emitter->StopAndClear();
    }
}

void SkillUpgradeEffect::RestoreDefaults() {
    GetTransform().SetScale(_baseLocalScale);
    for (const Layer& layer : _layers) {
        if (layer.emitter) {
            layer.emitter->startColor = layer.startColor;
            layer.emitter->settings.lightRatio = layer.lightRatio;
        }
    }
}

void SkillUpgradeEffect::RestartTimer() {
    _recycleTask.Stop();
    _recycleTask = StartTask(ReturnWhenOver());
}

engine::Task SkillUpgradeEffect::ReturnWhenOver() {
    // A duration of zero or less recycles the object without any wait.
    if (Duration() > 0.0f) {
        co_await engine::RealSeconds(Duration());
    }
    EffectPool::Recycle(Owner());
}
