/*
 * Plays scripted scenes on a recording audio device and compares the clips that were started, and
 * the calls to the vibrator, with what the player did. TakeHeard empties the record as it reads
 * it, so a test calls it to drop earlier sounds and then again after the step that matters.
 * Vibrations keep adding up instead, so later checks compare them with an earlier count.
 */
#include "desktop/Journal.h"
#include "support/GameTest.h"
#include "support/RecordingAudio.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// What the player hears and feels while playing the whole game.
class StreamSound : public GameTest {
protected:
    // The clips started since the last call whose name contains the word.
    std::vector<std::string> TakeHeard(std::string_view word = "") {
        // The whole record is taken before the filter, so clips that don't match the word are
        // dropped for good as well.
        std::vector<std::string> heard = std::exchange(device.started, {});
        std::erase_if(heard, [word](const auto& name) { return name.find(word) == name.npos; });
        return heard;
    }

    static std::size_t Vibrations() { return desktop::Journal::Calls("vibrator").size(); }

    RecordingAudio& device = RecordingAudio::Install();
};

TEST_F(StreamSound, AHypePhaseDancesToAnotherSongAndAnAdHoldsTheMusic) {
    Play("include setups/veteran.play");
    const std::vector<std::string> theme = TakeHeard("song");
    ASSERT_THAT(theme, ElementsAre(Not(HasSubstr("dance"))));

    // Eleven seconds of holding bring on the hype phase, and 31 more see it end.
    Play("hold 0.5 0.5 11\n wait 1");
    EXPECT_THAT(TakeHeard("song"),
                ElementsAre(AllOf(EndsWith("dance"), Not(StartsWith(theme[0])))));
    Play("wait 31");
    EXPECT_THAT(TakeHeard("song"), ElementsAre(Not(HasSubstr("dance"))));

    Play("press DoubleCoins\n await button AdClose");
    EXPECT_TRUE(device.isPaused);
    Play("press AdClose\n wait 3");
    EXPECT_FALSE(device.isPaused);
    // The song was paused and goes on; a restart would have been recorded as a new clip.
    EXPECT_THAT(TakeHeard("song"), IsEmpty());
}

TEST_F(StreamSound, TapsAndButtonsAreHeardAndFeltUntilTheyAreSwitchedOff) {
    Play("include setups/veteran.play");
    TakeHeard();
    Play("tap 0.5 0.5\n wait 0.2");
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("TapGameplay")));
    EXPECT_EQ(Vibrations(), 1U);
    Play("press Settings\n until SettingPopup");
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("ButtonUI"), HasSubstr("ShowPopup")));
    EXPECT_EQ(Vibrations(), 2U);

    Play("press Sound\n press Music\n press Vibration\n wait 1");
    // Drops the sounds made by the switches themselves, some of which were pressed while sound was
    // still on.
    TakeHeard();
    const std::size_t felt = Vibrations();
    // Covers a popup closing, taps, and a whole hype phase with its change of music, so both
    // switches for sound are tried.
    Play("press Close\n wait 1\n hold 0.5 0.5 11\n wait 32");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_EQ(Vibrations(), felt);
}

TEST_F(StreamSound, CloseAnswersOnlyThePressThatClosesThePopup) {
    Play("include setups/veteran.play\n press Settings\n until SettingPopup");
    TakeHeard();
    const std::size_t felt = Vibrations();
    // The second tap falls on a popup that is already closing and must neither click nor vibrate.
    Play("tap Close\n tap Close\n wait 1");
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("ButtonUI")));
    EXPECT_EQ(Vibrations(), felt + 1);
}

// Hiding makes no sound of its own: the press clicks, and the main screen, showing again, plays the
// sound of a screen that opens.
TEST_F(StreamSound, ClosingAShopClicksAndTheMainScreenComesBackWithTheShowSound) {
    Play("include setups/veteran.play");
    TakeHeard();
    Play("press Room\n until HousePopup");
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("ButtonUI"), HasSubstr("ShowPopup")));
    Play("press Close\n until GamePlayUI");
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("ButtonUI"), HasSubstr("ShowPopup")));
}

} // namespace
