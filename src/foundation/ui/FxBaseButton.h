#pragma once

#include "foundation/audio/TypeSound.h"
#include "foundation/audio/Vibration.h"
#include "foundation/ui/ButtonBase.h"

namespace ZORTool::UI {

// Gives the button on its object a sound and a haptic tick.
class FxBaseButton : public ButtonBase {
public:
    TypeSound typeSound = TypeSound::ButtonUI;
    PresetType typeHaptic = PresetType::Light;

protected:
    void OnClick() override;
};

} // namespace ZORTool::UI
