/*
 * Checks when a move to the second house becomes visible, by comparing the address of the shown
 * room sprite at set moments. One test buys the house through its popup, the other moves by
 * calling the controller.
 */
#include "core/game/GameController.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::StartsWith;

class MovingHouse : public GameTest {
protected:
    static GameController& Game() { return *GameController::Instance(); }
    static std::string ShownRoom() { return Game().TryGetCurrentRoomSprite().Address(); }
};

TEST_F(MovingHouse, TheNewRoomWaitsBehindTheCurtainOfItsChapter) {
    Play(R"(include setups/reader.play
            save seenStoryIds ["1-1","1-2","1-3","B1-1","B1-2","B1-3","B1-4","B1-5","B1-6"]
            save indexCurrentRankFollower 25
            save coin "100000000000000"
            include setups/launch.play
            press NewHouse
            press BuyNewHousePopup/Buy
            await button StoryLitePopup/Next
            wait 1)");
    // The house is already bought here, yet the old room stays until the taps below have led
    // through the story.
    EXPECT_THAT(ShownRoom(), StartsWith("room_01"));
    Play("taps 0.5 0.1 6 0.3\n expect popup StoryLitePopup");
    EXPECT_THAT(ShownRoom(), StartsWith("room_02"));
}

TEST_F(MovingHouse, TheAdBreakLetsThePlayerLookAtTheNewRoom) {
    Play(R"(save indexCurrentRankFollower 25
            include setups/ads.play
            include setups/launch.play
            frame 0.05
            wait 16)");
    ASSERT_TRUE(Game().UpdateData());
    // The ad break must hold off for seven seconds after the move, then come within two more.
    Play("wait 7\n expect no popup AdBreakPopup\n await popup AdBreakPopup 2");
    EXPECT_THAT(ShownRoom(), StartsWith("room_02"));
}

} // namespace
