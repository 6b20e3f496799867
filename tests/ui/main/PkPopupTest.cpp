/*
 * Plays a duel from its request popup to the claimed reward while IsNewPkMode is false, and checks
 * that the saved coins end above 10.
 */
#include "core/game/GameController.h"
#include "support/GameTest.h"

namespace {

using VersusScreen = GameTest;

TEST_F(VersusScreen, TheOlderFormOfTheDuelRunsFromChallengeToReward) {
    Play(R"(include setups/returning.play
            save follower "300"
            save indexCurrentRankFollower 2
            include setups/launch.play)");
    // Comes after the launch script, since the controller is dereferenced here, and before the
    // request is accepted.
    GameController::Instance()->IsNewPkMode = false;
    Play(R"(show PkRequestPopup
            press Accept
            until PkPopup
            expect text "Mia"
            expect text "Newcomer"
            await text "Tap!" 6
            taps 0.5 0.5 30 0.1
            until PkWinLosePopup 60
            press PkWinLosePopup/Claim
            await no popup PkPopup 1
            expect save coin > 10)");
}

} // namespace
