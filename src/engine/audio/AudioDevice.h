#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// What makes the noise. It only follows orders: the sources keep the time, so the game behaves the
// same on any device or none.
class AudioDevice {
public:
    // Names one playing of a clip. Orders for a voice that has ended are ignored.
    using Voice = unsigned long long;

    virtual ~AudioDevice() = default;

    virtual void Start(Voice voice, const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    // Holds every voice, also those started meanwhile.
    virtual void SetPaused(bool paused) = 0;
};

// The device of a machine without sound, and of tests.
class NullAudioDevice final : public AudioDevice {
public:
    void Start(Voice, const AudioClipPtr&, float, bool) override {}
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    void SetPaused(bool) override {}
};

} // namespace engine
