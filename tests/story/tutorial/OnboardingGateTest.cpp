/*
 * Checks how a loaded save sorts a player as new or returning, and what that choice brings with
 * it. Each test writes a save into the prefs and has StaticVariables load it, then asks
 * OnboardingGate, TutManager or the user data what came of it. Prefs and StaticVariables are
 * shared static state, so a test has to load its own save before it sets or reads anything.
 */
#include "story/tutorial/OnboardingGate.h"

#include "app/Hooks.h"
#include "data/save/StaticVariables.h"
#include "engine/prefs/Prefs.h"
#include "foundation/events/EventDispatcher.h"
#include "story/data/StoryLogicLoader.h"
#include "story/tutorial/TutManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using engine::Prefs;

namespace {

class Onboarding : public GamePartTest {
protected:
    Onboarding() { SetHooks(); }

    // Wipes all prefs first, so nothing of the save before, in this test or an earlier one,
    // survives into the next load.
    static void Load(const std::string& save) {
        Prefs::DeleteAll();
        Prefs::SetString("PREF_USER_DATA", save);
        StaticVariables::Load();
    }
};

} // namespace

TEST_F(Onboarding, AnySignOfProgressMakesAReturningPlayer) {
    // Near misses that still count as new: house 1000 and a room at level 0, where house 1 and
    // level 1 below make a returning player.
    for (const char* save :
         {"", "{}", R"({"currentHouse": 1000})", R"({"roomData": [{"Level": 0}]})"}) {
        Load(save);
        EXPECT_TRUE(OnboardingGate::ShouldPresentFirstEnterOnboarding()) << save;
        EXPECT_FALSE(TutManager::IsClaimTutorialDone()) << save;
    }
    for (const char* save :
         {R"({"coin": "1"})", R"({"coinDonate": "0.01"})", R"({"currentHouse": 1})",
          R"({"appLaunchCount": 1})", R"({"firstX2Heart": true})", R"({"seenStoryIds": ["x"]})",
          R"({"roomData": [{"Level": 1}]})"}) {
        Load(save);
        EXPECT_FALSE(OnboardingGate::ShouldPresentFirstEnterOnboarding()) << save;
        EXPECT_TRUE(TutManager::IsClaimTutorialDone()) << save;
    }
}

TEST_F(Onboarding, TheDecisionIsNeverTakenAgain) {
    Load("{}");
    StaticVariables::SetCoin(100);
    // Loads directly and not through the fixture's Load, which would wipe the prefs and with them
    // the decision under test.
    StaticVariables::Load();
    EXPECT_TRUE(OnboardingGate::ShouldPresentFirstEnterOnboarding());
}

TEST_F(Onboarding, AReturningPlayerHasSeenTheOnboardingChaptersOnly) {
    // The chapters have to be in place before the save is loaded, as the load is what marks them
    // seen. Of the three, 1-3 has neither the START_GAME trigger nor the lite UI, and stays
    // unseen.
    StoryLogicLoader::ApplyFromJson(R"({"chapters": [
        {"id": "1-1", "trigger": "START_GAME", "useLiteUi": false},
        {"id": "1-2", "trigger": "FOLLOWERS>=10", "useLiteUi": true},
        {"id": "1-3", "trigger": "FOLLOWERS>=20", "useLiteUi": false}]})");
    Load(R"({"coin": "1"})");
    EXPECT_THAT(StaticVariables::UserData().seenStoryIds,
                testing::UnorderedElementsAre("1-1", "intro_velmae_lite", "1-2"));
}

TEST_F(Onboarding, SkippingAnnouncesTheClaimOnceAndKeepsAPendingQuestHint) {
    Load("");
    int announcements = 0;
    EventDispatcher::Instance().AddListener(
        EventName::OnGameplayClaimTutorialCompleted,
        {&NewObject(), [&](EventName, const EventData&) { ++announcements; }});
    StaticVariables::SetIsQuestClaimTutPending(true);
    TutManager::ApplyDisabledTutorialProgress(true);
    // The second call is the point: the count must stay at one.
    TutManager::ApplyDisabledTutorialProgress(true);
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(StaticVariables::IsQuestClaimTut());
    EXPECT_FALSE(StaticVariables::FirstClaimDonate());
}
