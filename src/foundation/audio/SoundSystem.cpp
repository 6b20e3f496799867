/*
 * Routes sound effects to a shared source or a UI source. Requests by kind go through PlayRow,
 * which takes clip and volume from the sound table, and end in the one-shot overload that checks
 * the player's setting. Loops check it too, but stopping a loop does not.
 */
#include "foundation/audio/SoundSystem.h"

#include "foundation/GameHooks.h"
#include "foundation/audio/SoundDataSO.h"

namespace ZORTool::Systems {

using engine::AudioClipPtr;
using engine::AudioSource;

void SoundSystem::Play(TypeSound type) {
    if (Exists()) {
        Instance()->PlaySoundOneShot(type);
    }
}

void SoundSystem::PlayUI(TypeSound type) {
    if (Exists()) {
        Instance()->PlayUISoundOneShot(type);
    }
}

void SoundSystem::PlaySoundOneShot(TypeSound type) {
    PlayRow(*shareAudioSource, type);
}

void SoundSystem::PlaySoundOneShot(const AudioClipPtr& clip, float volume) {
    PlaySoundOneShot(*shareAudioSource, clip, volume);
}

void SoundSystem::PlaySoundOneShot(AudioSource& source, const AudioClipPtr& clip, float volume) {
    // A kind without a row in the table never gets this far, so it isn't counted.
    ++_requestCount;
    if (GameHooks::isSoundOn()) {
        source.PlayOneShot(clip, volume);
    }
}

void SoundSystem::PlayUISoundOneShot(TypeSound type) {
    if (type != TypeSound::None) {
        PlayRow(*uIAudioSource, type);
    }
}

void SoundSystem::PlaySoundLoop(AudioClipPtr clip) {
    PlaySoundLoop(*shareAudioSource, std::move(clip));
}

// A source holds one loop at a time, as a new clip replaces the last.
void SoundSystem::PlaySoundLoop(AudioSource& source, AudioClipPtr clip) {
    if (GameHooks::isSoundOn()) {
        source.SetLoops(true);
        source.SetClip(std::move(clip));
        source.Play();
    }
}

void SoundSystem::StopSoundLoop() {
    StopSoundLoop(*shareAudioSource);
}

// Works with sound off too, so a loop started earlier can still be ended.
void SoundSystem::StopSoundLoop(AudioSource& source) {
    source.Stop();
    source.SetLoops(false);
    source.SetClip(nullptr);
}

void SoundSystem::PlayRow(AudioSource& source, TypeSound type) {
    if (const SoundData* row = SoundDataSO::GetSoundData(type)) {
        PlaySoundOneShot(source, row->LoadedClip(), row->Volume);
    }
}

} // namespace ZORTool::Systems
