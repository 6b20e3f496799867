#pragma once

#include "foundation/audio/Vibration.h"
#include "foundation/singletons/Singleton.h"

namespace ZORTool::Systems {

// Haptics for whatever in a scene needs a component to call.
class VibrationSystem final : public Singleton<VibrationSystem> {
public:
    void PlayVibration(PresetType preset) { Vibration::Haptic(preset); }
    // The vibrator has no lasting form, so this is one medium tap.
    void PlayContinuousVibration(float /*seconds*/) { PlayVibration(PresetType::Medium); }
    void StopContinuousVibration() { Vibration::CancelAndroid(); }
};

} // namespace ZORTool::Systems
