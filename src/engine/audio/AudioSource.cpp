/*
 * Starts and stops voices on the shared audio device, and keeps for each the time on the audio
 * clock at which it ends. Play and PlayOneShot both go through Start; the voice of the source's
 * own clip is held in _main, the others in _oneShots. The device is not asked whether a voice
 * still sounds: the clock decides.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/values/Math.h"

#include <limits>

namespace engine {

AudioSource::AudioSource(const AudioSource& original)
    : Component(original), _clip(original._clip), _volume(original._volume),
      _loops(original._loops), _isMuted(original._isMuted) {}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != _clip) {
        StopClip();
        _clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    ApplyVolume();
}

void AudioSource::Play() {
    StopClip();
    if (_clip && IsLive()) {
        _main = Start(_clip, 1.0f, _loops);
    }
}

bool AudioSource::IsPlaying() const {
    return Audio::Clock() < _main.end;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume) {
    // Ended shots are dropped here, so the list does not grow with each sound played.
    std::erase_if(_oneShots, [](const Playing& shot) { return Audio::Clock() >= shot.end; });
    if (clip && IsLive()) {
        _oneShots.push_back(Start(clip, Clamp01(volume), false));
    }
}

void AudioSource::Stop() {
    StopClip();
    for (const Playing& shot : std::exchange(_oneShots, {})) {
        Audio::Device().Stop(shot.voice);
    }
}

AudioSource::Playing AudioSource::Start(const AudioClipPtr& clip, float volume, bool loop) const {
    static AudioDevice::Voice lastVoice = 0;
    // Counting from 1 keeps 0 free to mean no voice, which StopClip tests for.
    Audio::Device().Start(++lastVoice, clip, volume * Gain(), loop);
    const double seconds = loop ? std::numeric_limits<double>::infinity() : clip->Seconds();
    return {.voice = lastVoice, .volume = volume, .end = Audio::Clock() + seconds};
}

void AudioSource::StopClip() {
    if (_main.voice != 0) {
        Audio::Device().Stop(std::exchange(_main, {}).voice);
    }
}

void AudioSource::ApplyVolume() const {
    if (IsPlaying()) {
        Audio::Device().SetVolume(_main.voice, Gain());
    }
    for (const Playing& shot : _oneShots) {
        // The shot's own volume is stored without the gain, so a shot of 0.5 under a new gain of
        // 0.4 goes to 0.2.
        Audio::Device().SetVolume(shot.voice, shot.volume * Gain());
    }
}

} // namespace engine
