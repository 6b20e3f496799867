#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// A hidden aid for support: repeated taps on its object's button copy the device's id.
class ButtonGetDeviceId final : public engine::Component {
public:
    // At 0 it never copies.
    int tapCountToCopy = 5;

private:
    void OnCreated() override;
    void OnTap();

    engine::Ref<engine::Button> m_Button;
    int m_TapCount = 0;
};
