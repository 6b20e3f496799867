#include "engine/audio/MixerDevice.h"

#include "engine/log/Log.h"
#include "engine/values/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
// About 23 ms: short enough for a tap to sound at once.
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 24;
// Decoded, a second of sound takes 176 kB.
constexpr float LongestDecodedSeconds = 6.0f;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

SDL_RWops* Reader(const AudioClip& clip) {
    return SDL_RWFromFile(clip.Path().c_str(), "rb");
}

int MixerVolume(float volume) {
    return RoundToInt(volume * MIX_MAX_VOLUME);
}

void ReportUnplayable(const AudioClip& clip) {
    Log::Error("[Audio] Cannot play '{}': {}", clip.Name(), Mix_GetError());
}

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(ChannelCount); }

    ~MixerDevice() override {
        _stream.reset();
        _chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(Voice voice, const AudioClipPtr& clip, float volume, bool loop) override {
        const int repeats = loop ? -1 : 0;
        if (clip->Seconds() > LongestDecodedSeconds) {
            StartStream(voice, clip, volume, repeats);
        } else {
            StartChunk(voice, clip, volume, repeats);
        }
        if (_isPaused) {
            SetPaused(true);
        }
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == _streamVoice) {
            Mix_VolumeMusic(MixerVolume(volume));
        } else if (const int channel = ChannelOf(voice); channel < ChannelCount) {
            Mix_Volume(channel, MixerVolume(volume));
        }
    }

    void Stop(Voice voice) override {
        if (voice == _streamVoice) {
            _stream.reset();
        } else if (const int channel = ChannelOf(voice); channel < ChannelCount) {
            Mix_HaltChannel(channel);
        }
    }

    void SetPaused(bool isPaused) override {
        constexpr int AllChannels = -1;
        _isPaused = isPaused;
        if (isPaused) {
            Mix_Pause(AllChannels);
            Mix_PauseMusic();
        } else {
            Mix_Resume(AllChannels);
            Mix_ResumeMusic();
        }
    }

private:
    void StartStream(Voice voice, const AudioClipPtr& clip, float volume, int repeats) {
        _stream.reset();
        _streamVoice = voice;
        _stream.reset(Mix_LoadMUSType_RW(Reader(*clip), MUS_OGG, SDL_TRUE));
        Mix_VolumeMusic(MixerVolume(volume));
        if (!_stream || Mix_PlayMusic(_stream.get(), repeats) != 0) {
            ReportUnplayable(*clip);
        }
    }

    void StartChunk(Voice voice, const AudioClipPtr& clip, float volume, int repeats) {
        if (Mix_Chunk* chunk = Decoded(clip)) {
            const int channel = TakeChannel();
            _channelVoices[channel] = voice;
            Mix_Volume(channel, MixerVolume(volume));
            Mix_PlayChannel(channel, chunk, repeats);
        }
    }

    Mix_Chunk* Decoded(const AudioClipPtr& clip) {
        const auto [entry, isNew] = _chunks.try_emplace(clip, nullptr, &Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV_RW(Reader(*clip), SDL_TRUE));
            if (!entry->second) {
                ReportUnplayable(*clip);
            }
        }
        return entry->second.get();
    }

    // A free one, or else the one that has played longest.
    int TakeChannel() const {
        constexpr int AnyGroup = -1;
        const int free = Mix_GroupAvailable(AnyGroup);
        return free >= 0 ? free : ChannelOf(std::ranges::min(_channelVoices));
    }

    // ChannelCount when another voice has taken its channel.
    int ChannelOf(Voice voice) const {
        return static_cast<int>(std::ranges::find(_channelVoices, voice) - _channelVoices.begin());
    }

    std::map<AudioClipPtr, Chunk> _chunks;
    std::array<Voice, ChannelCount> _channelVoices{};
    Stream _stream{nullptr, &Mix_FreeMusic};
    Voice _streamVoice = 0;
    bool _isPaused = false;
};

} // namespace

std::unique_ptr<AudioDevice> OpenMixerDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Speakers, BufferFrames) == 0) {
        return std::make_unique<MixerDevice>();
    }
    Log::Info("[Audio] Playing without sound: {}", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

} // namespace engine
