#include "engine/time/Time.h"
#include "support/GameTest.h"

namespace {

using Splashing = GameTest;

TEST_F(Splashing, AReturningPlayerIsOnTheMainScreenSoonAfterTheBarIsFull) {
    Play(R"(include setups/returning.play
            device memory 4095
            start
            await text "Loading..." 2
            until GamePlayUI 3
            expect no text "Loading")");
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
}

// The bar's three seconds follow the remote tuning's four answers of a twentieth of a second each,
// and the main screen comes a few frames after the bar is full.
TEST_F(Splashing, TheLaunchIsTheTuningAndThenTheBarsThreeSeconds) {
    Play(R"(include setups/returning.play
            start
            wait 3.2
            expect no popup GamePlayUI
            wait 0.15
            expect popup GamePlayUI)");
}

TEST_F(Splashing, ARoomThatMustBeDownloadedShowsItsFailureAndThenItsPercent) {
    Play(R"(include setups/returning.play
            save currentHouse 2
            setting delivery.backend "store"
            setting delivery.download "fail"
            start
            await text "connection"
            wait 30
            expect no popup GamePlayUI
            setting delivery.download 5
            await text "Loading 5"
            until GamePlayUI)");
}

} // namespace
