#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace ZORTool::UI {

// Gives the button on its object a light haptic tick.
class ButtonBase : public engine::Component {
public:
    virtual engine::Button* ThisButton();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void OnClick();

private:
    engine::Ref<engine::Button> _thisButton;
};

} // namespace ZORTool::UI
