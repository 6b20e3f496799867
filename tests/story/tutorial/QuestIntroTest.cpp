#include "data/save/StaticVariables.h"
#include "support/GameTest.h"

using QuestIntro = GameTest;

// The step takes all input, and the chapter holds the next step back until the list is closed.
TEST_F(QuestIntro, EndsWhenAChapterComesDueUnderIt) {
    Play(R"(include setups/quests-hint.play
            start
            follow Quests 20
            await text "Complete quests to earn rewards!" 3)");
    StaticVariables::AddFollower(1000);
    Play(R"(wait 1
            tap 0.5 0.5
            press TaskPopup/Close 3
            await button StoryLitePopup/Next 10
            expect save isQuestIntroTut true)");
}
