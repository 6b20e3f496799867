/*
 * Checks which chapters StoryManager writes into the saved queue, in what order, and when the
 * first of them may be shown. The constructor loads three main chapters, and some tests add the
 * sub stories before the manager is told that the game is ready. From then on a change of
 * followers updates the queue at once, without a step. The last test judges room triggers with
 * RoomProgress alone.
 */
#include "data/save/StaticVariables.h"
#include "engine/values/JsonMapping.h"
#include "story/SubStorySheets.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/StoryTriggerParser.h"
#include "story/data/SubStoryLogicLoader.h"
#include "story/data/SubStorySheetParser.h"
#include "story/scheduler/RoomProgress.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// There is no main screen here, so chapters queue up and none is shown.
class StoryQueue : public GamePartTest {
protected:
    StoryQueue() {
        StoryLogicLoader::ApplyFromJson(R"({"chapters": [
            {"id": "1-1", "trigger": "START_GAME"},
            {"id": "1-2", "trigger": "FOLLOWERS>=10"},
            {"id": "2-1", "trigger": "UNLOCK_ROOM_2"}]})");
        // With the intro seen, 1-2 is the next main chapter.
        StoryManager::MarkChapterSeen(StoryManager::LegacyIntroId, false);
    }

    static void LoadSubStories() {
        SubStoryLogicLoader::ApplyFromJson(
            engine::ToJson(SubStorySheetParser::TryParse(SubStorySheet()).value));
    }

    // The list in the save itself, so a test can also plant a queue as an older save would hold
    // it.
    static std::vector<std::string>& SavedQueue() {
        return StaticVariables::UserData().pendingStoryIds;
    }

    // Members are set up before the constructor's body runs, so the manager exists before the
    // chapters are loaded.
    StoryManager& manager = NewObject().Add<StoryManager>();
};

} // namespace

TEST_F(StoryQueue, ADueChapterWaitsBehindAnEarlierOneThatIsNot) {
    LoadSubStories();
    StaticVariables::SetFollower(10);
    // Nothing is queued before the game is ready, even though 1-2 is due.
    EXPECT_TRUE(SavedQueue().empty());
    manager.NotifyGamePlayReady();
    EXPECT_THAT(SavedQueue(), ElementsAre("1-2"));
    // 1-2 is queued but may not be shown, because B1-1 comes before it and is not due until 100
    // followers.
    EXPECT_FALSE(manager.HasPendingStories());

    StaticVariables::SetFollower(100);
    EXPECT_THAT(SavedQueue(), ElementsAre("B1-1", "1-2"));
    EXPECT_TRUE(manager.HasPendingStories());
}

TEST_F(StoryQueue, AnOlderSaveSkipsTheSubStoriesBehindItOnceAndLosesStrayIds) {
    LoadSubStories();
    StoryManager::MarkChapterSeen("1-2", false);
    // Of these, 9-9 is unknown, 1-2 is seen, B1-1 lies behind the seen 1-2 and the second 2-1 is a
    // duplicate. The two that remain are put in story order.
    SavedQueue() = {"2-1", "9-9", "B1-1", "B1-3", "1-2", "2-1"};
    manager.NotifyGamePlayReady();
    EXPECT_THAT(SavedQueue(), ElementsAre("B1-3", "2-1"));

    StoryManager::MarkChapterSeen("2-1", false);
    SavedQueue() = {"B1-4"};
    manager.NotifyGamePlayReady();
    // The skipping happens once for a save: B1-4 stays, although 2-1 has been seen since.
    EXPECT_THAT(SavedQueue(), ElementsAre("B1-4"));
}

TEST_F(StoryQueue, ANewRoomIsHeldBackOnlyWhenItsChapterIsNext) {
    manager.NotifyGamePlayReady();
    // 1-2 is still unseen and stands before 2-1. The third house has no chapter at all, so it is
    // never held back.
    EXPECT_FALSE(manager.WillPresentUnlockRoomStory(HouseType::House2));
    StoryManager::MarkChapterSeen("1-2", false);
    EXPECT_TRUE(manager.WillPresentUnlockRoomStory(HouseType::House2));
    EXPECT_FALSE(manager.WillPresentUnlockRoomStory(HouseType::House3));
}

TEST_F(StoryQueue, LowersOnlyTheTutorialSuppressionThatItRaised) {
    manager.NotifyGamePlayReady();
    TutorialPopup::SetSuppressTutorialShow(true);
    manager.TryPresentNext();
    // The flag was raised from outside, and with nothing to present the manager must leave it
    // alone.
    EXPECT_TRUE(TutorialPopup::SuppressTutorialShow());

    TutorialPopup::SetSuppressTutorialShow(false);
    StaticVariables::SetFollower(10);
    // Now a chapter is waiting and the manager has raised the flag itself, so it lowers it once
    // that chapter is seen.
    EXPECT_TRUE(TutorialPopup::SuppressTutorialShow());
    StoryManager::MarkChapterSeen("1-2", false);
    manager.TryPresentNext();
    EXPECT_FALSE(TutorialPopup::SuppressTutorialShow());
}

TEST_F(StoryQueue, RoomTriggersCountAsThePlayerDoes) {
    StaticVariables::UpgradeRoom(TypeItemRoom::Item3, 5);
    // Saved levels count from 0, while the triggers use the level that the player sees.
    const int level = StaticVariables::GetItemRoomLevel(TypeItemRoom::Item3) + 1;
    // Items are judged by the current room and unlocking by the entered one. So room 1 counts as
    // finished at whatever level, even for an item 9, and room 3 counts as unlocked while its
    // items do not count yet.
    const RoomProgress progress{.currentRoom = 2, .enteredRoom = 3};
    const std::pair<std::string, bool> cases[] = {
        {fmt::format("ITEM_3_HOUSE_2_LEVEL>={}", level), true},
        {fmt::format("ITEM_3_HOUSE_2_LEVEL>={}", level + 1), false},
        {"ITEM_1_LEVEL>=1", false},
        {"ITEM_9_HOUSE_1_LEVEL>=99", true},
        {"ITEM_3_HOUSE_3_LEVEL>=0", false},
        {"ITEM_HOUSE_2_LEVEL>=0", false},
        {"ITEM_HOUSE_1_LEVEL>=99", true},
        {"UNLOCK_ROOM_0", false},
        {"UNLOCK_ROOM_1", true},
        {"UNLOCK_ROOM_3", true},
        {"UNLOCK_ROOM_4", false},
        {"START_GAME", false},
    };
    for (const auto& [trigger, isDue] : cases) {
        EXPECT_EQ(progress.IsChapterDue(StoryTriggerParser::Parse(trigger)), isDue) << trigger;
    }
}
