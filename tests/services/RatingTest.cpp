/*
 * Checks when the player may be asked for a rating and what counts as having been asked.
 * BeginSession replaces the prompt manager while the saved data stays, so each new manager meets
 * what the last session left. Seconds played, the cooldown after an ad and the prompt after a gift
 * are then followed in simulated time.
 */
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/prefs/Prefs.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "services/ServicesTest.h"
#include "services/rating/InAppReviewManager.h"
#include "services/rating/RatePromptManager.h"

namespace {

class RatingTest : public ServicesTest {
protected:
    RatingTest() {
        NewObject().Add<RemoteConfig>();
        engine::Prefs::SetInt(StringsSafeAccess::PREF_GAMEPLAY_TUT_CLAIM_COMPLETE, 1);
    }

    void BeginSession() {
        if (prompt) {
            // The old manager must be gone before the new one starts, and the frame after its
            // creation lets its start adjust the saved seconds.
            prompt->Owner().Destroy();
            StepFrames();
        }
        prompt = NewObject().Add<RatePromptManager>();
        StepFrames();
    }

    engine::Ref<RatePromptManager> prompt;
};

TEST_F(RatingTest, ASessionNeverBeginsCloseToThePrompt) {
    // Counts of 500 and 700 are set back to 420, while 200 is too low to be touched and 720 is
    // left as it is. A prompt in the last session puts the count at 0, and its flag is used up by
    // the start.
    const struct {
        bool wasShown;
        float counted;
        float atStart;
    } cases[] = {
        {false, 200, 200}, {false, 500, 420}, {false, 700, 420}, {false, 720, 720}, {true, 200, 0}};
    for (const auto& [wasShown, counted, atStart] : cases) {
        StaticVariables::SetRateShownLastSession(wasShown);
        StaticVariables::SetRatePlaySecondsTowardShow(counted);
        BeginSession();
        EXPECT_EQ(StaticVariables::RatePlaySecondsTowardShow(), atStart) << counted;
        EXPECT_FALSE(StaticVariables::RateShownLastSession());
    }
}

TEST_F(RatingTest, TheCooldownAfterAnAdRunsOnlyInFocus) {
    BeginSession();
    prompt->NotifyInterOrRewardedClosed();
    App().SetFocus(false);
    // If these 40 seconds counted, the cooldown would be over before the next check. In focus it
    // still runs after 29 seconds and has ended after 31.
    StepSeconds(40);
    App().SetFocus(true);
    StepSeconds(29);
    EXPECT_TRUE(prompt->IsPostAdCooldownActive());
    StepSeconds(2);
    EXPECT_FALSE(prompt->IsPostAdCooldownActive());
}

TEST_F(RatingTest, TheGiftPromptComesOnlyInTheRunThatFinishedTheTutorial) {
    BeginSession();
    // Without the tutorial flag set in this run, the call must leave no trace of a prompt.
    prompt->TryShowAfterTutSmallGiftFreeClaimed();
    EXPECT_FALSE(StaticVariables::RateShownLastSession());

    StaticVariables::SetIsUpgradeTutorial2(true);
    prompt->TryShowAfterTutSmallGiftFreeClaimed();
    prompt->NotifyRatePopupClosed();
    EXPECT_TRUE(StaticVariables::RateShownAfterTutSmallGiftFree());
    EXPECT_EQ(StaticVariables::RateShowCountOnTutDay(), 1);
}

TEST_F(RatingTest, OnlyAReviewThatWasLaunchedCounts) {
    // Just the first request fails. It must leave the flag unset, so that the second can still be
    // made and counted.
    desktop::Settings::Set("review.request", R"(["fail"])");
    auto& review = NewObject().Add<InAppReviewManager>();
    review.RequestReview();
    StepSeconds(1);
    EXPECT_EQ(TakeErrors("RequestReviewFlow failed"), 1);
    EXPECT_FALSE(InAppReviewManager::IsShowReview());

    review.RequestReview();
    StepSeconds(1);
    EXPECT_TRUE(InAppReviewManager::IsShowReview());
}

} // namespace
