#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

// All sound at once: the device, the pause switch and the clock by which clips end.
class Audio final {
public:
    // Holds every source where it is, as during a full-screen ad. A held clip counts as playing.
    static bool IsPaused() { return _isPaused; }
    static void SetPaused(bool isPaused);

    // Foreground time without the pauses above.
    static double Clock() { return _clock; }
    static AudioDevice& Device();

    // For the application, and for tests that want to listen. Null means silence.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    static void SetInBackground(bool isInBackground);
    static void Step();

private:
    static inline std::unique_ptr<AudioDevice> _device;
    static inline double _clock = 0.0;
    static inline bool _isPaused = false;
    static inline bool _isInBackground = false;
};

} // namespace engine
