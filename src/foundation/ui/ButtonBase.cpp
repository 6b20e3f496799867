#include "foundation/ui/ButtonBase.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "foundation/audio/Vibration.h"

namespace ZORTool::UI {

engine::Button* ButtonBase::ThisButton() {
    if (!_thisButton) {
        _thisButton = Owner().Get<engine::Button>();
    }
    return _thisButton.Get();
}

void ButtonBase::OnEnabled() {
    if (engine::Button* button = ThisButton()) {
        button->onClick.Add({this, &ButtonBase::OnClick});
    }
}

void ButtonBase::OnDisabled() {
    if (engine::Button* button = ThisButton()) {
        button->onClick.Remove({this, &ButtonBase::OnClick});
    }
}

void ButtonBase::OnClick() {
    Vibration::Haptic(PresetType::Light);
}

} // namespace ZORTool::UI
