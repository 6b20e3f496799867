#pragma once

#include "engine/ui/Control.h"

namespace engine {

// On or off; a click flips it.
class Toggle final : public Control {
public:
    Event<bool> onValueChanged;

    // Active exactly while the toggle is on. Optional.
    Ref<Object> checkmark;

    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

private:
    void OnCreated() override { SetOnSilently(_isOn); }
    void OnPointerClick(const Pointer&) override;

    bool _isOn = false;
};

} // namespace engine
