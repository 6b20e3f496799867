/*
 * Keeps one music source moving between looping normal songs and a dance version that plays once.
 * A hype start draws another song, fades out what is playing and starts the dance clip; a watch
 * task or the hype stop then leads back to a random normal song. The song index, the dance flag,
 * the fade and the watch are shared by these paths, so both methods that start a clip first cancel
 * any pending fade and watch.
 */
#include "foundation/audio/MusicSystem.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/values/Random.h"
#include "foundation/GameHooks.h"

namespace ZORTool::Systems {

using engine::AudioClipPtr;
using engine::AudioSource;

namespace {

constexpr int MaxSongDraws = 32;

} // namespace

void MusicSystem::PlayDefaultThemeMusic() {
    EnsureCurrentSongIndex();
    PlayCurrentNormalMusic();
}

void MusicSystem::SetMusicMute(bool mute) {
    musicAudioSource->SetMuted(mute);
    PlayDefaultThemeMusic();
}

void MusicSystem::PlayRandomNormalMusic() {
    RandomizeCurrentSong();
    PlayCurrentNormalMusic();
}

void MusicSystem::StopMusic() {
    CancelFadeAndWatch();
    _isPlayingDanceFast = false;
    musicAudioSource->Stop();
}

// A fade still running would go on changing the volume over this value, so it is ended first.
void MusicSystem::SetMusicVolume(float value) {
    _volumeTween.Kill();
    musicAudioSource->SetVolume(value);
}

void MusicSystem::OnEnabled() {
    GameHooks::onHypeAnimPlay.Add({this, &MusicSystem::OnHypeStarted});
    GameHooks::onHypeAnimStop.Add({this, &MusicSystem::OnHypeStopped});
}

void MusicSystem::OnDisabled() {
    GameHooks::onHypeAnimPlay.Remove({this, &MusicSystem::OnHypeStarted});
    GameHooks::onHypeAnimStop.Remove({this, &MusicSystem::OnHypeStopped});
    CancelFadeAndWatch();
}

void MusicSystem::OnHypeStarted() {
    _volumeTween.Kill();
    if (!GameHooks::isMusicOn()) {
        return;
    }
    // The index changes while the old clip is still sounding. PlayCurrentDanceFastMusic reads it
    // only when the fade has ended.
    RandomizeCurrentSong();
    if (musicAudioSource->IsPlaying()) {
        FadeOut(&MusicSystem::PlayCurrentDanceFastMusic);
    } else {
        PlayCurrentDanceFastMusic();
    }
}

void MusicSystem::OnHypeStopped() {
    if (!_isPlayingDanceFast) {
        return;
    }
    // The watch must end before the fade starts: if the dance clip ran out during those 0.3
    // seconds, the watch would start a normal song of its own.
    CancelFadeAndWatch();
    if (GameHooks::isMusicOn()) {
        FadeOut(&MusicSystem::PlayRandomNormalMusic);
    } else {
        _isPlayingDanceFast = false;
    }
}

void MusicSystem::PlayCurrentNormalMusic() {
    CancelFadeAndWatch();
    _isPlayingDanceFast = false;
    AudioSource& source = *musicAudioSource;
    const bool isMusicOn = GameHooks::isMusicOn();
    const AudioClipPtr clip = CurrentSong().normalClip;
    // A song that has just been faded out goes before the volume comes back, so it never swells.
    if (isMusicOn && clip) {
        source.SetClip(clip);
    }
    // The volume is restored with music off too, so that a cancelled fade doesn't leave the source
    // quiet.
    source.SetVolume(DefaultMusicVolume);
    if (!isMusicOn) {
        return;
    }
    if (!clip) {
        engine::Log::Warning("[MusicSystem] Missing normal clip for current song.");
        return;
    }
    source.SetLoops(true);
    if (!source.IsPlaying()) {
        source.Play();
    }
}

void MusicSystem::PlayCurrentDanceFastMusic() {
    CancelFadeAndWatch();
    if (!GameHooks::isMusicOn()) {
        return;
    }
    const AudioClipPtr clip = CurrentSong().danceFastClip;
    // A missing clip here means that there is no valid current song, since CurrentSong then gives
    // an empty pair. The normal clip is missing as well, so the call below only restores the
    // volume and logs.
    if (!clip) {
        engine::Log::Warning("[MusicSystem] Missing Dance Fast clip for current song.");
        PlayCurrentNormalMusic();
        return;
    }
    AudioSource& source = *musicAudioSource;
    source.SetClip(clip);
    source.SetVolume(DefaultMusicVolume);
    source.SetLoops(false);
    _isPlayingDanceFast = true;
    // Play comes before the watch, which takes a source that isn't playing for the end of the
    // dance.
    source.Play();
    _hypeMusicEndTask = StartTask(WatchDanceEnd(clip));
}

engine::Task MusicSystem::WatchDanceEnd(AudioClipPtr dance) {
    const auto holdsDance = [&] { return musicAudioSource->Clip() == dance; };
    // The wait ends when the dance stops or another clip takes its place. Only in the first case
    // does the music move on from here. PlayRandomNormalMusic also stops this very task, so it is
    // the last step.
    co_await engine::Until([&] { return !holdsDance() || !musicAudioSource->IsPlaying(); });
    if (_isPlayingDanceFast && holdsDance()) {
        PlayRandomNormalMusic();
    }
}

// Leaves the volume at 0; it is up to the continuation to bring it back.
void MusicSystem::FadeOut(void (MusicSystem::*then)()) {
    _volumeTween = engine::TweenProperty(*musicAudioSource, &AudioSource::Volume,
                                         &AudioSource::SetVolume, 0.0f, HypeTransitionDuration)
                       .InRealTime()
                       .Then({this, then});
}

void MusicSystem::CancelFadeAndWatch() {
    _volumeTween.Kill();
    _hypeMusicEndTask.Stop();
}

void MusicSystem::EnsureCurrentSongIndex() {
    if (!IsValidSong(_currentSongIndex)) {
        _currentSongIndex = DrawSongOtherThan(InvalidSongIndex);
    }
}

void MusicSystem::RandomizeCurrentSong() {
    _currentSongIndex = DrawSongOtherThan(_currentSongIndex);
    if (_currentSongIndex == InvalidSongIndex) {
        engine::Log::Warning("[MusicSystem] No valid song pairs assigned.");
    }
}

// The excluded song is taken only when there is no other.
int MusicSystem::DrawSongOtherThan(int excluded) const {
    const int count = static_cast<int>(songs.size());
    std::vector<int> following;
    // Valid songs are listed in ring order from the one after the excluded, which comes last. With
    // four valid songs and 1 excluded the list is 2, 3, 0, 1; with -1 excluded it is 0, 1, 2, 3.
    for (int step = 1; step <= count; ++step) {
        if (const int index = (excluded + step) % count; IsValidSong(index)) {
            following.push_back(index);
        }
    }
    for (int draw = 0; draw < MaxSongDraws && following.size() > 1; ++draw) {
        const int index = engine::Random::Range(0, count);
        if (index != excluded && IsValidSong(index)) {
            return index;
        }
    }
    // Reached with one valid song or none, or when 32 draws all missed. The front is then the next
    // valid song after the excluded one.
    return following.empty() ? InvalidSongIndex : following.front();
}

bool MusicSystem::IsValidSong(int index) const {
    return index >= 0 && index < std::ssize(songs) && songs[index].normalClip &&
           songs[index].danceFastClip;
}

// An invalid index gives a pair of null clips, so callers need to check only the clip.
SongTrackPair MusicSystem::CurrentSong() const {
    return IsValidSong(_currentSongIndex) ? songs[_currentSongIndex] : SongTrackPair();
}

} // namespace ZORTool::Systems
