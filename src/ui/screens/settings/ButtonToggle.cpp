/*
 * Keeps the switch's state, reports changes and redraws it; setting the value it already has does
 * nothing.
 */
#include "ui/screens/settings/ButtonToggle.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

constexpr float SlideSeconds = 0.3f;

} // namespace

void ButtonToggle::SetIsOn(bool value) {
    if (isOn == value) {
        return;
    }
    isOn = value;
    m_Callback(isOn);
    ShowToggle();
}

void ButtonToggle::SetCallback(engine::Callback<bool> callback) {
    m_Callback = std::move(callback);
    ShowToggle();
}

void ButtonToggle::ShowToggle() {
    m_ImageFrame->SetSprite(isOn ? m_SpriteFrameOn : m_SpriteFrameOff);
    m_ImageState->SetSprite(isOn ? m_SpriteStateOn : m_SpriteStateOff);
    const engine::Vec2 stop = (isOn ? m_TextOn : m_TextOff)->GetTransform().LocalPosition();
    // The running slide is stopped first, so that quick taps don't leave two tweens moving the
    // knob towards different texts.
    _slide.Kill();
    _slide = engine::TweenLocalPosition(m_ImageState->Owner(), stop, SlideSeconds);
}
