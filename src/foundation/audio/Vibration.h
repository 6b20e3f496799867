#pragma once

namespace JorvinDev {

enum class PresetType { Heavy, Medium, Light, Rigid, Soft, Selection };

// Short haptic taps through the phone's vibrator. Nothing is felt while the player has vibration
// off, and no failure of the vibrator ever reaches the caller.
class Vibration final {
public:
    static void Haptic(PresetType preset);
    static void CancelAndroid();

    // Finds the vibrator on the first call. Returns whether the player has vibration on.
    static bool Init();
    // The next Init looks for the phone's vibrator again.
    static void ResetStatics();
    // False until Init has run.
    static bool HasVibrator();
};

} // namespace JorvinDev

using JorvinDev::PresetType;
using JorvinDev::Vibration;
