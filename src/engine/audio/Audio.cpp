/*
 * Keeps the pause and background flags apart, so that coming back to the foreground does not
 * resume sound that is still paused.
 */
#include "engine/audio/Audio.h"

#include "engine/time/Time.h"

namespace engine {

void Audio::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    Device().SetPaused(_isPaused || _isInBackground);
}

AudioDevice& Audio::Device() {
    // Stands in while no device is set, so callers need no null check.
    static NullAudioDevice silence;
    return _device ? *_device : silence;
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
    _isPaused = _isInBackground = false;
}

void Audio::SetInBackground(bool isInBackground) {
    _isInBackground = isInBackground;
    SetPaused(_isPaused);
}

void Audio::Step() {
    if (!_isPaused) {
        _clock += Time::RealDelta();
    }
}

} // namespace engine
