#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/MusicStream.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"
#include "support/RecordingAudio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <thread>

using namespace engine;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr int RecordedBytesPerSecond = 44100 * 2 * 2;

// Only MusicStream::Open makes a stream: a bare {} does not stand for its key.
template <class Stream>
concept IsMadeWithoutItsOpener = requires {
    Stream({}, nullptr, 1.0f, false, 2, 44100, 1024);
};
static_assert(!IsMadeWithoutItsOpener<MusicStream>);

class AudioTest : public EngineTest {
protected:
    AudioSource& source = NewObject().Add<AudioSource>();

    // SDL's disk driver writes to a file what the speakers would have played, at their pace or,
    // on a busy machine, slower.
    std::filesystem::path ListenThroughDisk() {
        _recording = DataFolder() / "speakers.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
        Audio::SetDevice(OpenMixerDevice());
        return _recording;
    }

    // Waits until the speakers have played that much more: their pace, not the clock, says when.
    void Hear(double seconds) const {
        const auto recorded = [&] {
            std::error_code missing;
            const auto bytes = std::filesystem::file_size(_recording, missing);
            return missing ? 0.0 : static_cast<double>(bytes) / RecordedBytesPerSecond;
        };
        const double until = recorded() + seconds;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (recorded() < until) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the speakers have stopped";
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // A steady low hum, in which any jump of loudness stands out as a step between two samples.
    // It starts at its zero crossing, or else at its crest.
    void WriteHum(const std::string& address, float seconds, bool fromCrest = false) const {
        constexpr int Rate = 44100;
        constexpr double Hertz = 110;
        constexpr double Amplitude = 0.5 * 32767;
        const double phase = fromCrest ? std::numbers::pi / 2 : 0.0;
        std::vector<std::int16_t> pcm;
        for (int frame = 0; frame < static_cast<int>(seconds * Rate); ++frame) {
            const auto sample = static_cast<std::int16_t>(std::lround(
                Amplitude * std::sin(2 * std::numbers::pi * Hertz * frame / Rate + phase)));
            pcm.insert(pcm.end(), {sample, sample});
        }
        const auto raw = DataFolder() / "hum.raw";
        const auto ogg = DataFolder() / "hum.ogg";
        Files::Write(raw, {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof pcm[0]});
        const std::string encode = "oggenc --quiet --raw --raw-rate=44100 -o '" + ogg.string() +
                                   "' '" + raw.string() + "'";
        ASSERT_EQ(std::system(encode.c_str()), 0) << encode;
        WriteAsset(address + ".ogg", Files::Read(ogg));
    }

private:
    std::filesystem::path _recording;
};

// The samples of both speakers, from the first sound on, as fractions of full scale.
std::vector<float> HeardSamples(const std::string& recording) {
    std::vector<float> samples;
    for (std::size_t at = 0; at + 1 < recording.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, recording.data() + at, sizeof sample);
        if (sample != 0 || !samples.empty()) {
            samples.push_back(static_cast<float>(sample) / 32768.0f);
        }
    }
    return samples;
}

// Between two samples of one speaker, counting the first out of the silence before it.
float LargestStep(const std::vector<float>& samples) {
    constexpr std::size_t Speakers = 2;
    float largest = 0.0f;
    for (std::size_t at = 0; at < samples.size(); ++at) {
        const float before = at < Speakers ? 0.0f : samples[at - Speakers];
        largest = std::max(largest, std::abs(samples[at] - before));
    }
    return largest;
}

// Stretches of at least a twentieth of a second of nothing, after the first sound.
int SilentStretches(const std::vector<float>& samples) {
    constexpr std::size_t Shortest = 44100 / 20 * 2;
    int stretches = 0;
    std::size_t run = 0;
    for (const float sample : samples) {
        run = sample == 0.0f ? run + 1 : 0;
        stretches += run == Shortest ? 1 : 0;
    }
    return stretches;
}

TEST_F(AudioTest, AClipEndsOnTimeWithoutADeviceWhateverTheTimeScale) {
    Time::SetScale(0.0f);
    source.SetClip(RecordingAudio::Clip("tune", 2.0f));
    source.Play();
    StepSeconds(1.9);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoops(true);
    source.Play();
    StepSeconds(5);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, APauseHoldsClipsAndOutlastsATripToTheBackground) {
    const RecordingAudio& device = RecordingAudio::Install();
    source.SetClip(RecordingAudio::Clip("tune", 1.0f));
    source.Play();
    Audio::SetPaused(true);
    App().SetPaused(true);
    App().SetPaused(false);
    StepSeconds(3);
    EXPECT_TRUE(device.isPaused);
    EXPECT_TRUE(source.IsPlaying());

    Audio::SetPaused(false);
    StepSeconds(1.1);
    EXPECT_FALSE(device.isPaused);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapFollowTheSourceAndStopWithIt) {
    const RecordingAudio& device = RecordingAudio::Install();
    const AudioClipPtr pop = RecordingAudio::Clip("pop", 1.0f);
    source.PlayOneShot(pop);
    source.PlayOneShot(pop, 0.5f);
    source.SetVolume(0.5f);
    // Voices are numbered for the whole process, so only their order is known.
    EXPECT_THAT(device.volumes, ElementsAre(Pair(_, 0.5f), Pair(_, 0.25f)));
    source.SetMuted(true);
    EXPECT_THAT(device.volumes, ElementsAre(Pair(_, 0.0f), Pair(_, 0.0f)));
    source.Owner().SetActive(false);
    EXPECT_TRUE(device.volumes.empty());
}

TEST_F(AudioTest, AMissingOrCutFileIsAnErrorThatNamesIt) {
    WriteAsset("audio/cut.ogg", RecordingAudio::SilentOgg(1.0f).substr(0, 40));
    WriteAsset("audio/text.ogg", "not a sound");
    for (const char* address : {"audio/cut", "audio/text", "audio/absent"}) {
        EXPECT_EQ(AudioClip::Load(address), nullptr);
        EXPECT_EQ(TakeErrors(address), 1);
    }
}

TEST_F(AudioTest, TheMixerPlaysBothShortAndStreamedClips) {
    for (const char* address : {"audio/sfx/ClaimDonation", "audio/music/song1"}) {
        const auto recording = ListenThroughDisk();
        source.SetClip(AudioClip::Load(address));
        source.Play();
        Hear(0.5);
        Audio::SetDevice(nullptr);
        EXPECT_NE(Files::Read(recording).find_first_not_of('\0'), std::string::npos) << address;
    }
}

// SDL_mixer's hooks are global: a second mixer would take them over, and leave none when it went.
TEST_F(AudioTest, TheMixerOpensOnceAtATime) {
    WriteHum("audio/long_hum", 8.0f);
    const auto recording = ListenThroughDisk();
    EXPECT_EQ(OpenMixerDevice(), nullptr);
    EXPECT_EQ(TakeErrors("twice"), 1);

    // The open one lost nothing: it still streams a song.
    source.SetClip(AudioClip::Load("audio/long_hum"));
    source.Play();
    Hear(0.3);
    Audio::SetDevice(nullptr);
    EXPECT_FALSE(HeardSamples(Files::Read(recording)).empty());

    EXPECT_NE(OpenMixerDevice(), nullptr);
}

// A cut between two samples clicks, however soft the sound: a mute, the hold for a full-screen ad
// and their ends must glide. The hum moves by less than 0.01 from one sample to the next; a cut
// would jump by up to 0.5.
TEST_F(AudioTest, MutingAndHoldingGlideInAndOutWithoutAClick) {
    // The first is decoded whole, the second streamed as it plays.
    WriteHum("audio/hum", 2.0f);
    WriteHum("audio/long_hum", 8.0f);
    for (const char* address : {"audio/hum", "audio/long_hum"}) {
        const auto recording = ListenThroughDisk();
        source.SetClip(AudioClip::Load(address));
        source.SetLoops(true);
        source.Play();
        const std::vector<std::function<void()>> switches = {
            [&] { source.SetMuted(true); },
            [&] { source.SetMuted(false); },
            [&] { Audio::SetPaused(true); },
            [&] { Audio::SetPaused(false); },
        };
        for (const auto& flip : switches) {
            Hear(0.15);
            flip();
        }
        Hear(0.15);
        Audio::SetDevice(nullptr);

        const std::vector<float> heard = HeardSamples(Files::Read(recording));
        EXPECT_LT(LargestStep(heard), 0.02f) << address;
        // The mute and the hold were heard, and so was the hum after them.
        EXPECT_EQ(SilentStretches(heard), 2) << address;
        const auto lastTwentieth = std::span(heard).last(std::min<std::size_t>(heard.size(), 4410));
        EXPECT_TRUE(std::ranges::any_of(lastTwentieth, [](float sample) { return sample != 0; }))
            << address;
    }
}

// A song starts anywhere in its wave, here at its crest, which out of silence would click.
TEST_F(AudioTest, ASongComesInFromSilenceWithoutAClick) {
    WriteHum("audio/long_hum", 8.0f, true);
    const auto recording = ListenThroughDisk();
    source.SetClip(AudioClip::Load("audio/long_hum"));
    source.Play();
    Hear(0.2);
    Audio::SetDevice(nullptr);

    const std::vector<float> heard = HeardSamples(Files::Read(recording));
    ASSERT_FALSE(heard.empty());
    EXPECT_LT(LargestStep(heard), 0.02f);
}

// The end of a hold must let the channels in before the mix rises over them, whenever the sound
// thread comes between: here it is kept waiting until the game is halfway through its resume.
TEST_F(AudioTest, AResumeThatMeetsTheSoundThreadHalfwayDoesNotClick) {
    WriteHum("audio/hum", 4.0f);
    const auto recording = ListenThroughDisk();
    source.SetClip(AudioClip::Load("audio/hum"));
    source.SetLoops(true);
    source.Play();
    Hear(0.15);
    Audio::SetPaused(true);
    Hear(0.15);

    SDL_AudioDeviceID speakers = 0;
    for (SDL_AudioDeviceID id = 1; id < 16 && speakers == 0; ++id) {
        speakers = SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING ? id : 0;
    }
    ASSERT_NE(speakers, 0U);
    // The sound thread queues for its lock first. A resume that needs the lock waits behind it; one
    // that needs none is over before the sound thread goes on.
    SDL_LockAudioDevice(speakers);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::thread resume([] { Audio::SetPaused(false); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    SDL_UnlockAudioDevice(speakers);
    resume.join();
    Hear(0.15);
    Audio::SetDevice(nullptr);

    const std::vector<float> heard = HeardSamples(Files::Read(recording));
    EXPECT_LT(LargestStep(heard), 0.02f);
    EXPECT_EQ(SilentStretches(heard), 1);
}

} // namespace
