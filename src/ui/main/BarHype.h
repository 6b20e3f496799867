#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class Graphic;
class Image;
class Material;
class ParticleEmitter;
} // namespace engine

// The hype meter, which taps fill. It catches fire when it is full and burns until it is empty. It
// starts hidden, and moves in real time.
class BarHype final : public engine::Component {
public:
    engine::Ref<engine::Image> _barHype;
    engine::Ref<engine::Image> _fillHypeBg;
    engine::Ref<engine::Image> _fillHype;
    engine::Ref<engine::Graphic> _caption;
    std::shared_ptr<engine::Material> _fillHypeMaterial;
    engine::Ref<engine::Object> _fillFire;
    engine::Ref<engine::ParticleEmitter> _fireParticleSystem;
    float _valueLerpDuration = 0.2f;
    float _fadeDuration = 0.2f;

    void SetVisible(bool isVisible, bool immediate = false);
    // From 0 to 1.
    void SetValue(float value, bool isLerp = false);

    void UpdateSlider(float value) { SetValue(value); }
    void SetFillHype(float value) { SetValue(value); }
    void SetFillFire(float value) { SetValue(value); }

    engine::Image* GetFillHypeImage() const;
    bool IsFireActive() const { return _isFireActive; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void ApplyValue(float value);
    void Fade(const engine::Ref<engine::Graphic>& graphic, engine::Tween& fade, bool immediate);
    void UpdateFire();
    void SetFire(bool isOn);

    engine::Tween _valueTween;
    engine::Tween _barFadeTween;
    engine::Tween _fillFadeTween;
    engine::Tween _fillHypeFadeTween;
    engine::Tween _captionFadeTween;
    float _currentValue = 0.0f;
    bool _isVisible = true;
    bool _isFireActive = false;
};
