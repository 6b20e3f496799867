#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// An on/off switch of the settings, whose knob slides from one of its two texts to the other.
class ButtonToggle final : public engine::Component {
public:
    engine::Ref<engine::Image> m_ImageFrame;
    // The knob.
    engine::Ref<engine::Image> m_ImageState;
    engine::Ref<engine::Text> m_TextOn;
    engine::Ref<engine::Text> m_TextOff;
    engine::Sprite m_SpriteFrameOn;
    engine::Sprite m_SpriteFrameOff;
    engine::Sprite m_SpriteStateOn;
    engine::Sprite m_SpriteStateOff;

    bool IsOn() const { return isOn; }
    // A change runs the callback.
    void SetIsOn(bool value);
    // Also redraws the switch.
    void SetCallback(engine::Callback<bool> callback);
    void OnClick() { SetIsOn(!isOn); }

private:
    void ShowToggle();

    engine::Callback<bool> m_Callback;
    bool isOn = false;
    engine::Tween _slide;
};
