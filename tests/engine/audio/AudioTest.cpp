#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"
#include "support/RecordingAudio.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioSource& source = NewObject().Add<AudioSource>();
};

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

// SDL's disk driver writes to a file what the speakers would have played.
TEST_F(AudioTest, TheMixerPlaysBothShortAndStreamedClips) {
    const auto recording = DataFolder() / "speakers.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    for (const char* address : {"audio/sfx/ClaimDonation", "audio/music/song1"}) {
        Audio::SetDevice(OpenMixerDevice());
        source.SetClip(AudioClip::Load(address));
        source.Play();
        const auto isSilent = [&] {
            return Files::Read(recording).find_first_not_of('\0') == std::string::npos;
        };
        for (int tries = 0; tries < 500 && isSilent(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(isSilent()) << address;
        Audio::SetDevice(nullptr);
    }
}

} // namespace
