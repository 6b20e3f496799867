#include "foundation/ui/FxBaseButton.h"

#include "foundation/audio/SoundSystem.h"

namespace ZORTool::UI {

void FxBaseButton::OnClick() {
    SoundSystem::PlayUI(typeSound);
    Vibration::Haptic(typeHaptic);
}

} // namespace ZORTool::UI
