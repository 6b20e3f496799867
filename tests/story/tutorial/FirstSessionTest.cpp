#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "support/GameTest.h"

namespace {

using FirstSession = GameTest;

// The card asks for a held finger, so the press that puts it away and stays down fills the meter
// as a hold does, though it is no tap of its own.
TEST_F(FirstSession, ThePressThatPutsTheHoldCardAwayGoesOnAsAHold) {
    Play(R"(start
            until SetNamePopup
            press Confirm
            await button StoryLitePopup/Next
            tap-until 0.5 0.1 popup GamePlayUI
            await text "Tap to collect coins!" 3
            follow Stream
            wait 1.1
            taps 0.5 0.5 8 1.1
            follow Stream
            await text "Hold your finger down to fill the hype meter" 1
            await text "Tap to continue" 3)");
    const InputHandler& taps = *GameController::Instance()->InputHandler;
    const float before = taps.HypeValueNormalized();
    Play(R"(hold 0.5 0.5 2
            expect no text "Hold your finger down")");
    // Ten taps a second at one percent each, once the hold has taken hold.
    EXPECT_GT(taps.HypeValueNormalized(), before + 0.1f);
}

} // namespace
