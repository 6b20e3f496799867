#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/audio/TypeSound.h"
#include "foundation/singletons/Singleton.h"

namespace ZORTool::Systems {

// Plays sound effects, and stays silent while the player has sound off.
class SoundSystem final : public Singleton<SoundSystem> {
public:
    engine::Ref<engine::AudioSource> shareAudioSource;
    engine::Ref<engine::AudioSource> uIAudioSource;

    // Shorthands for PlaySoundOneShot and PlayUISoundOneShot on the sound system, if one exists.
    static void Play(TypeSound type);
    static void PlayUI(TypeSound type = TypeSound::ButtonUI);

    void PlaySoundOneShot(TypeSound type);
    void PlaySoundOneShot(const engine::AudioClipPtr& clip, float volume = 1.0f);
    void PlaySoundOneShot(engine::AudioSource& source, const engine::AudioClipPtr& clip,
                          float volume = 1.0f);

    void PlayUIClick() { PlayUISoundOneShot(TypeSound::ButtonUI); }
    void PlayUISoundOneShot(TypeSound type);

    void PlaySoundLoop(engine::AudioClipPtr clip);
    void PlaySoundLoop(engine::AudioSource& source, engine::AudioClipPtr clip);
    void StopSoundLoop();
    void StopSoundLoop(engine::AudioSource& source);

    // How many one-shots have been asked for, heard or not: tells whether a call made a sound.
    static std::uint64_t RequestCount() { return _requestCount; }

private:
    static inline std::uint64_t _requestCount = 0;

    void PlayRow(engine::AudioSource& source, TypeSound type);
};

} // namespace ZORTool::Systems

using ZORTool::Systems::SoundSystem;
