#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"

namespace engine {

void Toggle::SetOn(bool isOn) {
    if (_isOn != isOn) {
        SetOnSilently(isOn);
        onValueChanged.Raise(isOn);
    }
}

void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    if (checkmark) {
        checkmark->SetActive(isOn);
    }
}

void Toggle::OnPointerClick(const Pointer&) {
    if (CanBePressed()) {
        SetOn(!_isOn);
    }
}

} // namespace engine
