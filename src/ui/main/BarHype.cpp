/*
 * Drives the hype meter's fill, fades and fire. Each new fill level, set at once or by a tween's
 * step, goes through ApplyValue, which updates the material and then the fire. Visibility is
 * separate: it fades four graphics, each with a tween of its own, and puts the fire out when the
 * meter hides.
 */
#include "ui/main/BarHype.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/values/Math.h"

namespace {

// This close to an end, the meter counts as empty or full.
constexpr float EdgeEpsilon = 0.0001f;

} // namespace

void BarHype::SetVisible(bool isVisible, bool immediate) {
    if (isVisible == _isVisible && !immediate) {
        return;
    }
    _isVisible = isVisible;
    Fade(_barHype, _barFadeTween, immediate);
    Fade(_fillHypeBg, _fillFadeTween, immediate);
    Fade(_fillHype, _fillHypeFadeTween, immediate);
    Fade(_caption, _captionFadeTween, immediate);
    if (isVisible) {
        // Lights the fire again for a full meter. One that is shown half full stays dark, since
        // hiding has put its fire out.
        UpdateFire();
    } else {
        SetFire(false);
    }
}

void BarHype::SetValue(float value, bool isLerp) {
    value = engine::Clamp01(value);
    // Stopped before either path, or an older tween would go on and overwrite the new value.
    _valueTween.Kill();
    if (!isLerp || _valueLerpDuration <= 0.0f) {
        ApplyValue(value);
        return;
    }
    // A full meter starts to drain at once, so this tween would never get to light the fire.
    if (value >= 1.0f - EdgeEpsilon) {
        SetFire(true);
    }
    const auto apply = [this](float step) { ApplyValue(step); };
    _valueTween =
        engine::TweenValue(*this, _currentValue, value, _valueLerpDuration, apply).InRealTime();
}

engine::Image* BarHype::GetFillHypeImage() const {
    return _barHype.Get();
}

void BarHype::OnCreated() {
    ApplyValue(0.0f);
    // Immediate, so the meter does not fade out before the player's eyes when it is created.
    SetVisible(false, true);
}

void BarHype::OnDestroyed() {
    // The value tween's step captures `this`, so it must not outlive the component.
    for (const engine::Tween* tween :
         {&_valueTween, &_barFadeTween, &_fillFadeTween, &_fillHypeFadeTween, &_captionFadeTween}) {
        tween->Kill();
    }
}

void BarHype::ApplyValue(float value) {
    _currentValue = engine::Clamp01(value);
    if (_fillHypeMaterial) {
        _fillHypeMaterial->SetFloat("_FillAmount", _currentValue);
    }
    UpdateFire();
}

void BarHype::Fade(const engine::Ref<engine::Graphic>& graphic, engine::Tween& fade,
                   bool immediate) {
    if (!graphic) {
        return;
    }
    const float alpha = _isVisible ? 1.0f : 0.0f;
    fade.Kill();
    if (immediate || _fadeDuration <= 0.0f) {
        graphic->SetAlpha(alpha);
    } else {
        fade = engine::TweenAlpha(*graphic, alpha, _fadeDuration).InRealTime();
    }
    graphic->SetEnabled(_isVisible);
}

// Between the ends the fire keeps its state: at 0.5 a meter that drains from 1 still burns, while
// one that fills from 0 is dark.
void BarHype::UpdateFire() {
    if (_currentValue >= 1.0f - EdgeEpsilon) {
        SetFire(true);
    } else if (_currentValue <= EdgeEpsilon) {
        SetFire(false);
    }
}

void BarHype::SetFire(bool isOn) {
    _isFireActive = isOn;
    if (_fillFire) {
        _fillFire->SetActive(isOn);
    }
    if (!_fireParticleSystem) {
        return;
    }
    _fireParticleSystem->Owner().SetActive(isOn);
    if (!isOn) {
        _fireParticleSystem->StopAndClear();
    } else if (!_fireParticleSystem->IsPlaying()) {
        // Started only when it is not playing, because ApplyValue comes here on each step of a
        // full meter.
        _fireParticleSystem->Play();
    }
}
