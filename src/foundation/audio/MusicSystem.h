#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/Singleton.h"

#include <vector>

namespace ZORTool::Systems {

// A song and its faster version. It is never chosen unless it has both.
struct SongTrackPair {
    engine::AudioClipPtr normalClip;
    engine::AudioClipPtr danceFastClip;
};

// The background music. A song loops until a hype phase, which plays the dance version of another
// song once; after it comes the normal version of yet another.
class MusicSystem final : public Singleton<MusicSystem> {
public:
    static constexpr float DefaultMusicVolume = 1.0f;
    static constexpr float LoweredMusicVolume = 0.3f;
    static constexpr float HypeTransitionDuration = 0.3f;
    static constexpr int InvalidSongIndex = -1;

    engine::Ref<engine::AudioSource> musicAudioSource;
    std::vector<SongTrackPair> songs = std::vector<SongTrackPair>(4);

    // Neither restarts a song that is playing.
    void PlayDefaultThemeMusic();
    void SetMusicMute(bool mute);

    void PlayRandomNormalMusic();
    void StopMusic();

    void LowerVolume() { SetMusicVolume(LoweredMusicVolume); }
    void SetVolumeToDefault() { SetMusicVolume(DefaultMusicVolume); }
    void SetMusicVolume(float value);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnHypeStarted();
    void OnHypeStopped();

    void PlayCurrentNormalMusic();
    void PlayCurrentDanceFastMusic();
    engine::Task WatchDanceEnd(engine::AudioClipPtr dance);
    void FadeOut(void (MusicSystem::*then)());
    void CancelFadeAndWatch();

    void EnsureCurrentSongIndex();
    void RandomizeCurrentSong();
    int DrawSongOtherThan(int excluded) const;
    bool IsValidSong(int index) const;
    SongTrackPair CurrentSong() const;

    engine::Tween _volumeTween;
    engine::TaskHandle _hypeMusicEndTask;
    int _currentSongIndex = InvalidSongIndex;
    bool _isPlayingDanceFast = false;
};

} // namespace ZORTool::Systems

using ZORTool::Systems::MusicSystem;
