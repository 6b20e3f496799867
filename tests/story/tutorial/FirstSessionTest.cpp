#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "support/GameTest.h"

#include <string>

namespace {

using FirstSession = GameTest;

// A new game up to its tenth tap, the one that brings the card that asks for a held finger.
const std::string UpToTheTenthTap = R"(start
            until SetNamePopup
            press Confirm
            await button StoryLitePopup/Next
            tap-until 0.5 0.1 popup GamePlayUI
            await text "Tap to collect coins!" 3
            follow Stream
            wait 1.1
            taps 0.5 0.5 8 1.1
            )";

const InputHandler& Taps() {
    return *GameController::Instance()->InputHandler;
}

// The card asks for a held finger, so the press that puts it away and stays down fills the meter
// as a hold does, though it is no tap of its own.
TEST_F(FirstSession, ThePressThatPutsTheHoldCardAwayGoesOnAsAHold) {
    Play(UpToTheTenthTap + R"(follow Stream
            await text "Hold your finger down to fill the hype meter" 1
            await text "Tap to continue" 3)");
    const float before = Taps().HypeValueNormalized();
    Play(R"(hold 0.5 0.5 2
            expect no text "Hold your finger down")");
    // Ten taps a second at one percent each, once the hold has taken hold.
    EXPECT_GT(Taps().HypeValueNormalized(), before + 0.1f);
}

// A player who does at once what the card says keeps the card for its whole wait, and then his
// finger puts it away and fills the meter without being lifted.
TEST_F(FirstSession, AFingerFromTheHoldCardsFirstSecondPutsItAwayWhenItIsReady) {
    Play(UpToTheTenthTap + R"(follow Stream
            await text "Hold your finger down to fill the hype meter" 1
            wait 0.4)");
    const float before = Taps().HypeValueNormalized();
    Play(R"(finger 1 down 0.5 0.5
            wait 1
            expect text "Hold your finger down"
            expect no text "Tap to continue"
            await no text "Hold your finger down" 2
            wait 3.5)");
    EXPECT_GT(Taps().HypeValueNormalized(), before + 0.1f);
    Play(R"(wait 6.5
            finger 1 up 0.5 0.5)");
}

// So it is with the mouse, which is not told apart by a finger's number.
TEST_F(FirstSession, TheMouseHeldFromTheHoldCardsFirstSecondPutsItAwayWhenItIsReady) {
    Play(UpToTheTenthTap + R"(follow Stream
            await text "Hold your finger down to fill the hype meter" 1
            wait 0.4)");
    const float before = Taps().HypeValueNormalized();
    Play(R"(hold 0.5 0.5 5
            expect no text "Hold your finger down")");
    EXPECT_GT(Taps().HypeValueNormalized(), before + 0.1f);
}

// A finger that was down before the card, as the tenth tap of a burst, has not read it: it neither
// puts the card away nor fills the meter, however long it stays. A fresh press still does.
TEST_F(FirstSession, APressFromBeforeTheHoldCardDoesNotPutItAway) {
    Play(UpToTheTenthTap + R"(finger 1 down 0.5 0.5
            await text "Hold your finger down to fill the hype meter" 1)");
    const float before = Taps().HypeValueNormalized();
    Play(R"(await text "Tap to continue" 3
            wait 10
            expect text "Hold your finger down")");
    EXPECT_EQ(Taps().HypeValueNormalized(), before);
    Play(R"(finger 1 up 0.5 0.5
            tap 0.5 0.5
            await no text "Hold your finger down" 1)");
}

} // namespace
