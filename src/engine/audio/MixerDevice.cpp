#include "engine/audio/MixerDevice.h"

#include "engine/audio/GainRamp.h"
#include "engine/audio/MusicStream.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <mutex>
#include <span>

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
// About 23 ms: short enough for a tap to sound at once.
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 24;
constexpr int AllChannels = -1;
// Decoded, a second of sound takes 176 kB.
constexpr float LongestDecodedSeconds = 6.0f;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

// SDL_mixer has one music hook and one post-mix hook for the whole process.
bool isMixerOpen = false;

SDL_RWops* Reader(const AudioClip& clip) {
    return SDL_RWFromFile(clip.Path().c_str(), "rb");
}

void ReportUnplayable(const AudioClip& clip) {
    Log::Error("[Audio] Cannot play '{}': {}", clip.Name(), Mix_GetError());
}

std::span<std::int16_t> Samples(void* bytes, int length) {
    return {static_cast<std::int16_t*>(bytes), static_cast<std::size_t>(length) / 2};
}

// SDL_mixer only sets loudness between two buffers, which clicks. So every channel plays at full
// loudness and passes through a ramp of its own, the music ramps itself, and a last ramp over the
// whole mix holds everything quietly.
class MixerDevice final : public AudioDevice {
public:
    MixerDevice() {
        isMixerOpen = true;
        Mix_AllocateChannels(ChannelCount);
        Mix_HookMusic(&MixerDevice::MixMusic, this);
        Mix_SetPostMix(&MixerDevice::MixLast, this);
    }

    ~MixerDevice() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        _stream.reset();
        _chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        isMixerOpen = false;
    }

    void Start(Voice voice, const AudioClipPtr& clip, float volume, bool loop) override {
        if (clip->Seconds() > LongestDecodedSeconds) {
            StartStream(voice, clip, volume, loop);
        } else {
            StartChunk(voice, clip, volume, loop ? -1 : 0);
        }
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == _streamVoice && _stream) {
            _stream->Gain().SetTarget(volume);
        } else if (const int channel = ChannelOf(voice); channel < ChannelCount) {
            _channelGains[channel].SetTarget(volume);
        }
    }

    void Stop(Voice voice) override {
        if (voice == _streamVoice) {
            SwapStream(nullptr);
        } else if (const int channel = ChannelOf(voice); channel < ChannelCount) {
            Mix_HaltChannel(channel);
        }
    }

    // The sound thread pauses the channels once the mix has faded out, and resumes them before it
    // lets the mix in again (see HoldOrResume).
    void SetPaused(bool isPaused) override { _mix.SetTarget(isPaused ? 0.0f : 1.0f); }

private:
    void StartStream(Voice voice, const AudioClipPtr& clip, float volume, bool loop) {
        _streamVoice = voice;
        SwapStream(MusicStream::Open(*clip, volume, loop, Speakers, SampleRate, BufferFrames));
    }

    // The old stream is closed here, not on the sound thread.
    void SwapStream(std::unique_ptr<MusicStream> stream) {
        const std::scoped_lock lock(_streamMutex);
        std::swap(_stream, stream);
    }

    void StartChunk(Voice voice, const AudioClipPtr& clip, float volume, int repeats) {
        Mix_Chunk* chunk = Decoded(clip);
        if (!chunk) {
            return;
        }
        const int channel = TakeChannel();
        // A halted channel is not mixed, so its ramp can be set anew.
        Mix_HaltChannel(channel);
        Mix_UnregisterAllEffects(channel);
        _channelVoices[channel] = voice;
        _channelGains[channel].Reset(volume);
        Mix_RegisterEffect(channel, &MixerDevice::RampChannel, nullptr, &_channelGains[channel]);
        Mix_PlayChannel(channel, chunk, repeats);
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

    // These run on the sound thread, which SDL_mixer holds its lock for.
    static void RampChannel(int, void* samples, int length, void* gain) {
        static_cast<GainRamp*>(gain)->Apply(Samples(samples, length), Speakers, SampleRate);
    }

    // SDL_mixer calls this first in each buffer, before it mixes the channels. A held stream stays
    // where it is.
    static void MixMusic(void* device, Uint8* samples, int length) {
        auto& self = *static_cast<MixerDevice*>(device);
        self.HoldOrResume();
        const std::scoped_lock lock(self._streamMutex);
        if (self._stream && !self._mix.IsSilent()) {
            self._stream->MixInto(Samples(samples, length));
        }
    }

    // Here, so that the channels are back before the mix's ramp rises over them, and a channel
    // started while the mix is held is held before it sounds. Mix_Pause and Mix_Resume take the
    // lock that this thread already holds, which SDL allows.
    void HoldOrResume() {
        if (_mix.IsSilent()) {
            Mix_Pause(AllChannels);
            _areChannelsHeld = true;
        } else if (_areChannelsHeld) {
            Mix_Resume(AllChannels);
            _areChannelsHeld = false;
        }
    }

    static void MixLast(void* device, Uint8* samples, int length) {
        auto& self = *static_cast<MixerDevice*>(device);
        self._mix.Apply(Samples(samples, length), Speakers, SampleRate);
    }

    std::map<AudioClipPtr, Chunk> _chunks;
    std::array<Voice, ChannelCount> _channelVoices{};
    std::array<GainRamp, ChannelCount> _channelGains;
    std::mutex _streamMutex;
    std::unique_ptr<MusicStream> _stream;
    Voice _streamVoice = 0;
    GainRamp _mix;
    // Only the sound thread knows this.
    bool _areChannelsHeld = false;
};

} // namespace

std::unique_ptr<AudioDevice> OpenMixerDevice() {
    if (isMixerOpen) {
        Log::Error("[Audio] Cannot open the speakers twice: close the open mixer first");
        return nullptr;
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts for speakers of another kind, and the mix keeps one
    // form.
    constexpr int NoChanges = 0;
    if (hasDriver && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferFrames, nullptr,
                                         NoChanges) == 0) {
        return std::make_unique<MixerDevice>();
    }
    Log::Info("[Audio] Playing without sound: {}", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

} // namespace engine
