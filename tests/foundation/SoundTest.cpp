#include "FoundationTest.h"
#include "desktop/Journal.h"
#include "desktop/RecordingVibrator.h"
#include "desktop/Settings.h"
#include "engine/audio/Audio.h"
#include "foundation/FoundationSetup.h"
#include "foundation/GameHooks.h"
#include "foundation/audio/MusicSystem.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"
#include "foundation/network/InternetChecker.h"
#include "support/RecordingAudio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

using testing::ElementsAre;

namespace {

// Longer than the one second of a theme clip, so a test can tell a dance that plays to its end
// from one that is stopped early.
constexpr float DanceSeconds = 5.0f;

class SoundTest : public FoundationTest {
protected:
    SoundTest() {
        AddFoundationServices(NewObject());
        // Keeps the connection checker from starting by itself during the sound tests.
        InternetChecker::Instance()->autoStart = false;
        music = MusicSystem::Instance();
    }

    // Plays the song "a"; the only other whole song is "b".
    void StartTwoSongs() {
        const auto song = [](const std::string& name) {
            return ZORTool::Systems::SongTrackPair{RecordingAudio::Clip(name, 1.0f),
                                                   RecordingAudio::Clip(name + "!", DanceSeconds)};
        };
        // Only one song exists when the theme starts, so the choice is certain to be "a". The
        // others are added afterwards.
        music->songs = {song("a")};
        music->PlayDefaultThemeMusic();
        // This song has no dance clip and so cannot be picked for a hype, which leaves "b!" as the
        // only dance from another song.
        music->songs.push_back({RecordingAudio::Clip("half", 1.0f), nullptr});
        music->songs.push_back(song("b"));
    }

    // Member initialisers run before the constructor's body, so the recording device is installed
    // before the services that play through it are created.
    RecordingAudio& device = RecordingAudio::Install();
    MusicSystem* music = nullptr;
};

TEST_F(SoundTest, EveryKindHasItsClipAndTheSettingSilencesThem) {
    std::vector<std::string> names;
    for (const TypeSound type : engine::EnumValues<TypeSound>) {
        SoundSystem::Play(type);
        // Each kind's clip carries the name of its enumerator, so the enum itself serves as the
        // list of expected clips.
        names.push_back(engine::EnumName(type));
    }
    GameHooks::isSoundOn = [] { return false; };
    // Sound is now off, so this call must add nothing to the started clips.
    SoundSystem::PlayUI();
    // The kind None has no clip, so its name is taken out before comparing.
    std::erase(names, "None");
    EXPECT_EQ(device.started, names);
}

TEST_F(SoundTest, AHypeFadesIntoAnotherSongsDanceAndBack) {
    StartTwoSongs();
    // With game time stopped, the fades can only finish if they run on unscaled time.
    engine::Time::SetScale(0.0f);
    GameHooks::onHypeAnimPlay.Raise();
    StepSeconds(0.2);
    // After 0.2 seconds the song is more than half faded out and the dance has not begun: the two
    // follow each other and do not overlap.
    EXPECT_LT(music->musicAudioSource->Volume(), 0.5f);
    EXPECT_THAT(device.started, ElementsAre("a"));
    StepSeconds(1);
    EXPECT_EQ(music->musicAudioSource->Volume(), 1.0f);
    GameHooks::onHypeAnimStop.Raise();
    // Far longer than the one second clip of "a", so the check that music still plays also shows
    // that the theme loops.
    StepSeconds(10);
    EXPECT_THAT(device.started, ElementsAre("a", "b!", "a"));
    EXPECT_TRUE(music->musicAudioSource->IsPlaying());
}

// A song that is raised again in the moment before it is dropped swells for up to a buffer.
TEST_F(SoundTest, ASongFadedOutAtEitherEndOfAHypeIsDroppedWithoutRisingAgain) {
    StartTwoSongs();
    GameHooks::onHypeAnimPlay.Raise();
    StepSeconds(1);
    GameHooks::onHypeAnimStop.Raise();
    StepSeconds(1);
    ASSERT_THAT(device.started, ElementsAre("a", "b!", "a"));

    int dropped = 0;
    for (const auto& [voice, gains] : device.gains) {
        // A voice that still has a volume is still in use, and only those that were dropped are
        // examined.
        if (device.volumes.contains(voice)) {
            continue;
        }
        ++dropped;
        // Finds the first gain that is followed by a lower one. In 0.5, 1, 0.6, 0 that is the 1,
        // and from there on no gain may exceed the one before it, while equal neighbours are
        // allowed.
        const auto fall = std::ranges::adjacent_find(gains, std::greater<>());
        EXPECT_NE(fall, gains.end()) << testing::PrintToString(gains);
        EXPECT_TRUE(std::is_sorted(fall, gains.end(), std::greater<>()))
            << testing::PrintToString(gains);
    }
    // One is the theme "a", faded out when the hype began, and the other is the dance "b!", faded
    // out when it stopped.
    EXPECT_EQ(dropped, 2);
}

TEST_F(SoundTest, ADanceThatNothingStopsPlaysToItsEnd) {
    StartTwoSongs();
    GameHooks::onHypeAnimPlay.Raise();
    // Raised in the same frame as the start, before the dance is playing, so this stop has nothing
    // to end and the dance runs its full length.
    GameHooks::onHypeAnimStop.Raise();
    StepSeconds(DanceSeconds);
    EXPECT_THAT(device.started, ElementsAre("a", "b!"));
    StepSeconds(1);
    // A stop that comes after the dance has ended by itself must not start the theme a second
    // time.
    GameHooks::onHypeAnimStop.Raise();
    StepSeconds(1);
    EXPECT_THAT(device.started, ElementsAre("a", "b!", "a"));
}

TEST_F(SoundTest, ADanceHeldByAnAdEndsAsMuchLaterAndTheNextSongStartsInItsLastFrame) {
    StartTwoSongs();
    GameHooks::onHypeAnimPlay.Raise();
    StepSeconds(1);
    ASSERT_THAT(device.started, ElementsAre("a", "b!"));
    // The pause lasts as long as a whole dance. An end reckoned from the wall clock would already
    // be past when the sound resumes, and the dance would be cut off.
    engine::Audio::SetPaused(true);
    StepSeconds(DanceSeconds);
    engine::Audio::SetPaused(false);
    EXPECT_THAT(device.started, ElementsAre("a", "b!"));

    int silentFrames = 0;
    // These 300 frames cover the rest of the dance and the change back to "a". Checking each frame
    // catches even a single silent one between the two songs.
    for (int frame = 0; frame < 60 * DanceSeconds; ++frame) {
        StepFrames();
        silentFrames += music->musicAudioSource->IsPlaying() ? 0 : 1;
    }
    EXPECT_EQ(silentFrames, 0);
    EXPECT_THAT(device.started, ElementsAre("a", "b!", "a"));
}

TEST_F(SoundTest, MusicThatIsOffStartsNothingAndComesBackWithoutRestarting) {
    StartTwoSongs();
    GameHooks::isMusicOn = [] { return false; };
    // Changing the hook does not touch the song that is already playing, so the mute is applied by
    // its own call.
    music->SetMusicMute(true);
    GameHooks::onHypeAnimPlay.Raise();
    StepSeconds(1);
    // The voice still exists at volume 0. Muting does not stop it, which is why the song can come
    // back without a second start.
    EXPECT_EQ(device.volumes.begin()->second, 0.0f);
    GameHooks::isMusicOn = [] { return true; };
    music->SetMusicMute(false);
    EXPECT_EQ(device.volumes.begin()->second, 1.0f);
    // The hype raised while music was off has started no dance, neither then nor after music came
    // back.
    EXPECT_THAT(device.started, ElementsAre("a"));
}

// One setting that differs from the usual phone, and the vibration expected with it.
struct Phone {
    const char* setting;
    const char* value;
    // Milliseconds, amplitude and which vibrator.
    const char* felt;
};

// A process finds its vibrator once, so each phone is a test of its own.
class VibrationTest : public FoundationTest, public testing::WithParamInterface<Phone> {};

TEST_P(VibrationTest, APresetIsFeltAsWellAsThePhoneCanWhileTheSettingIsOn) {
    platform::Service<platform::VibratorProvider>::Install<desktop::RecordingVibratorProvider>();
    desktop::Settings::Set(GetParam().setting, GetParam().value);
    Vibration::Haptic(PresetType::Heavy);
    GameHooks::isVibrateOn = [] { return false; };
    // The setting is off by now, so only the Heavy preset before it may appear in the journal.
    Vibration::Haptic(PresetType::Light);

    std::string felt;
    for (const desktop::JournalEntry& call : desktop::Journal::Calls("vibrator")) {
        // Gives for example "55/255/manager". A call made without an amplitude leaves its place
        // empty, as in "55//service".
        felt +=
            call.Param("milliseconds") + "/" + call.Param("amplitude") + "/" + call.Param("source");
    }
    EXPECT_EQ(felt, GetParam().felt);
}

// Level 31 uses the manager and lower levels the service, and at 25 there is no amplitude to pass.
// A motor without amplitude control gets -1, a failing effect falls back to a call without
// amplitude, and a phone without a motor gets no call. The effect is a JSON string, hence its
// inner quotes.
INSTANTIATE_TEST_SUITE_P(Phones, VibrationTest,
                         testing::Values(Phone{"vibrator.apiLevel", "31", "55/255/manager"},
                                         Phone{"vibrator.apiLevel", "26", "55/255/service"},
                                         Phone{"vibrator.apiLevel", "25", "55//service"},
                                         Phone{"vibrator.manager", "false", "55/255/service"},
                                         Phone{"vibrator.amplitudeControl", "false",
                                               "55/-1/manager"},
                                         Phone{"vibrator.effect", R"("fail")", "55//manager"},
                                         Phone{"vibrator.present", "false", ""}));

using VibratorSettingsTest = FoundationTest;

TEST_F(VibratorSettingsTest, AChangeOfTheMotorInMidRunIsFeltAtTheNextVibration) {
    platform::Service<platform::VibratorProvider>::Install<desktop::RecordingVibratorProvider>();
    const auto felt = [] {
        std::string amplitudes;
        for (const desktop::JournalEntry& call : desktop::Journal::Calls("vibrator")) {
            amplitudes += call.Param("amplitude") + ",";
        }
        return amplitudes;
    };
    // Four changes give three vibrations: 255 at first, -1 once amplitude control is gone, nothing
    // while the motor is absent, and -1 again when it returns, since amplitude control is still
    // off.
    const std::pair<const char*, const char*> changes[] = {
        {"vibrator.present", "true"},
        {"vibrator.amplitudeControl", "false"},
        {"vibrator.present", "false"},
        {"vibrator.present", "true"},
    };
    for (const auto& [setting, value] : changes) {
        desktop::Settings::Set(setting, value);
        Vibration::Haptic(PresetType::Heavy);
    }
    EXPECT_EQ(felt(), "255,-1,-1,");
}

TEST_F(VibratorSettingsTest, AnEffectScriptedInMidRunFailsAsOftenAsItSays) {
    platform::Service<platform::VibratorProvider>::Install<desktop::RecordingVibratorProvider>();
    // These two succeed before the script is set, so the script must count from the moment it is
    // set and not from the first vibration.
    Vibration::Haptic(PresetType::Heavy);
    Vibration::Haptic(PresetType::Heavy);
    desktop::Settings::Set("vibrator.effect", R"(["fail", "ok", "fail"])");
    // The first three calls take fail, ok and fail from the list, and the fourth finds it used up
    // and succeeds.
    for (int time = 0; time < 4; ++time) {
        Vibration::Haptic(PresetType::Heavy);
    }

    std::string amplitudes;
    for (const desktop::JournalEntry& call : desktop::Journal::Calls("vibrator")) {
        amplitudes += call.Param("amplitude") + ",";
    }
    // A failed effect is felt as a plain vibration, which has no amplitude.
    EXPECT_EQ(amplitudes, "255,255,,255,,255,");
}

} // namespace
