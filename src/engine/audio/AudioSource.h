#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// Plays one clip of its own, and any number of one-shots over it. It falls silent when disabled.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    // A copy has the settings, and is silent.
    AudioSource(const AudioSource& original);

    // Changing the clip stops the one that was playing.
    const AudioClipPtr& Clip() const { return _clip; }
    void SetClip(AudioClipPtr clip);
    // Counts from the next Play.
    bool Loops() const { return _loops; }
    void SetLoops(bool loops) { _loops = loops; }

    // These two apply to the one-shots as well. A muted clip plays on, unheard.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void SetMuted(bool isMuted);

    // Plays the source's clip from its start.
    void Play();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1.0f);
    // The one-shots too.
    void Stop();

private:
    struct Playing {
        AudioDevice::Voice voice = 0;
        float volume = 1.0f;
        // On the audio clock.
        double end = 0.0;
    };

    void OnDisabled() override { Stop(); }

    Playing Start(const AudioClipPtr& clip, float volume, bool loop) const;
    void StopClip();
    void ApplyVolume() const;
    float Gain() const { return _isMuted ? 0.0f : _volume; }

    AudioClipPtr _clip;
    float _volume = 1.0f;
    bool _loops = false;
    bool _isMuted = false;
    Playing _main;
    std::vector<Playing> _oneShots;
};

} // namespace engine
