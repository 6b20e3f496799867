#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/kit/Place.h"

namespace engine {
class Image;
}

// A shop's switch between buying one level at a press and as many as the coins allow.
class ToggleMaxUpgrade final : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    // The knob, and its two resting places.
    engine::Ref<engine::Image> iconToggle;
    engine::Ref<engine::Object> frameOn;
    engine::Ref<engine::Object> frameOff;
    engine::Sprite bgOn;
    engine::Sprite bgOff;

    bool isOn = false;
    // Runs before OnMaxUpgrade is raised, so that listeners find the state stored.
    engine::Callback<bool> actionToggle;

    void Init(bool startsOn);
    void SetActionToggle(engine::Callback<bool> action) { actionToggle = std::move(action); }
    // Draws and announces the state.
    void SetToggle();

    void _OnChangeToggle() { Init(!isOn); }
};

// The switch "MaxUpgrade", with its caption standing above the place.
ToggleMaxUpgrade& BuildToggleMaxUpgrade(kit::Parent parent, const kit::Place& place);
