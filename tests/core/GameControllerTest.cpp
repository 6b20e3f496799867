/*
 * Drives the running game through its controller: idle income, boosters, moving house, room
 * downloads, the tap hint, chat pace, daily rewards and outfit previews. Most tests prepare the
 * save first, then start the game, then step its time, because the start reads what was saved.
 * Loading takes several frames, so a test steps until a condition holds before it looks at the
 * result. Rewards by the day follow the wall clock instead, which is moved by hand.
 */
#include "core/StreamTest.h"

#include "core/game/ChatSpawnController.h"
#include "core/game/DailyRewardManager.h"
#include "core/visuals/RoomVisualController.h"
#include "core/visuals/TouchSuggest.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

using engine::DateTime;
using GameControllerTest = StreamTest;

TEST_F(GameControllerTest, IdleIncomeCarriesItsFractionAndStopsWithTheClock) {
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 20);
    Start();
    Game().InitializeIdleIncome();
    StepSeconds(40.5);
    // Forty whole seconds have been paid. The product is rounded once, at the end, so a fraction
    // lost at each payment would show: at 1.25 a second, 50 coins are due and not 40.
    const engine::BigInteger expected = (DataManager::GetPassGps() * 40).ToBigInteger();
    EXPECT_GT(expected, 0);
    EXPECT_EQ(StaticVariables::Coin(), expected);

    // Income follows the scaled game clock, so a scale of zero stops it.
    engine::Time::SetScale(0);
    StepSeconds(40);
    EXPECT_EQ(StaticVariables::Coin(), expected);
}

TEST_F(GameControllerTest, ABoosterExtendsFreezesForAStoryAndRunsOut) {
    Start();
    Game().SetAdsBoostActive(true);
    StepSeconds(35);
    Game().SetAdsBoostActive(true);
    // Each activation is worth 45 seconds: 45 - 35 leaves 10, and 45 more make 55.
    EXPECT_NEAR(StaticVariables::AdsBoostRemainingSeconds(), 55, 0.1);

    Game().PauseBoostersForStory();
    // The story's 100 seconds use up none of the 55, but the multiplier is off meanwhile.
    // Afterwards 54 seconds still pay double, and two more run the booster out.
    StepSeconds(100);
    EXPECT_EQ(Game().AdsMultiplier(), 1);
    Game().ResumeBoostersAfterStory();
    StepSeconds(54);
    EXPECT_EQ(Game().AdsMultiplier(), 2);
    StepSeconds(2);
    EXPECT_EQ(Game().AdsMultiplier(), 1);
    EXPECT_EQ(StaticVariables::AdsBoostRemainingSeconds(), 0);
}

TEST_F(GameControllerTest, SavedBoosterTimeSurvivesAPauseAndAStoryBeforeTheRestore) {
    StaticVariables::SetBoosterRemainingSeconds(20, 30, false);
    Start();
    // Nothing has been restored yet, so saving now must not replace the stored 20 and 30 seconds
    // with the empty state of boosters that aren't running.
    Game().PersistBoosterRemainingImmediate();
    Game().PauseBoostersForStory();
    // A restore that falls within a story stays on hold; the resume below is what sets the
    // boosters going.
    Game().TryRestoreBoostersAfterSplash();
    StepSeconds(60);
    EXPECT_FALSE(Game().IsAutoClickActive());
    EXPECT_EQ(StaticVariables::AutoClickRemainingSeconds(), 30);

    Game().ResumeBoostersAfterStory();
    EXPECT_TRUE(Game().IsAutoClickActive());
    EXPECT_NEAR(Game().GetAdsBoostRemainingTime(), 20, 0.01);
}

TEST_F(GameControllerTest, MovingHouseSwapsTheRoomAndLiftsTheIdol) {
    StaticVariables::SetHouseTypeCurrent(HouseType::House2);
    Start();
    // The move needs the next room's table, which is loaded in the background.
    ASSERT_TRUE(StepUntil(&DataManager::IsNextRoomDataReady));
    const std::string oldRoom = Game().TryGetCurrentRoomSprite().Address();
    // Taken before the move, while the old room is still the current one. Items left without
    // upgrades have their followers credited on leaving, so the player loses none by moving early.
    const engine::BigInteger followers =
        StaticVariables::Follower() + DataManager::GetRemainingUnupgradedRoomFollowers();

    ASSERT_TRUE(Game().UpdateData());
    ASSERT_TRUE(StepUntil([] { return Game().IsRoomReady(); }));
    StepFrames();
    EXPECT_EQ(StaticVariables::HouseTypeCurrent(), HouseType::House3);
    EXPECT_GE(StaticVariables::Follower(), followers);
    EXPECT_NE(Game().TryGetCurrentRoomSprite().Address(), oldRoom);
    // The old room's object must be gone, not merely covered by the new one.
    EXPECT_EQ(Scene().GetAllInChildren<RoomVisualController>().size(), 1U);
    EXPECT_EQ(Game().GetIdolSpriteRenderer()->SortingOrder(), 48);
}

TEST_F(GameControllerTest, StartUpRetriesTheRoomPackUntilItComes) {
    StaticVariables::SetHouseTypeCurrent(HouseType::House5);
    Settings::Set("delivery.download", R"("fail")");
    Launch({.deliveryBackend = ContentDeliveryBackend::Pad});
    ASSERT_TRUE(StepUntil([] { return Game().HasRoomContentDownloadFailed(); }, 120));
    // A reported failure doesn't end the wait: start-up stays short of initialized until the room
    // is there.
    EXPECT_TRUE(Game().IsWaitingForRoomContent());
    EXPECT_FALSE(Game().IsInitialized());

    // Just the setting changes here. No retry is asked for, so the controller has to try again by
    // itself.
    Settings::Set("delivery.download", "0.2");
    ASSERT_TRUE(StepUntil([] { return Game().IsRoomReady(); }, 120));
    EXPECT_FALSE(Game().IsWaitingForRoomContent());
    EXPECT_TRUE(Game().TryGetCurrentRoomSprite());
    // The downloads were made to fail, so errors under this tag are expected and their text
    // doesn't matter.
    std::ignore = TakeErrors("[ContentPack]");
}

TEST_F(GameControllerTest, AControllerWithAnIdolReplacesOneWithout) {
    // A Ref turns false once its object is destroyed, which is how the test sees who was removed.
    // One controller comes before the scene's own and one after it, so the order of arrival can't
    // decide; having an idol does.
    const engine::Ref<GameController> early = NewObject().Add<GameController>();
    Start();
    const engine::Ref<GameController> late = NewObject().Add<GameController>();
    StepFrames(2);
    EXPECT_FALSE(early);
    EXPECT_FALSE(late);
    EXPECT_TRUE(Game().IdolController);
}

TEST_F(GameControllerTest, TheClosetZoomShowsItsBackdropAndHoldsTheTapHintBack) {
    Start();
    RemoteConfig::Instance()->OnOffTut = false;
    const auto isHinting = [] { return Game().TouchSuggest->_hand1->IsActiveSelf(); };
    Game().ZoomCam(true, 0.2f, true);
    // Eight seconds would be enough for the hint if the closet weren't zoomed in.
    EXPECT_FALSE(StepUntil(isHinting, 8));
    EXPECT_TRUE(Game()._bg->IsActiveSelf());
    EXPECT_EQ(Game().GetGameplayCamera()->OrthographicSize(), 10);
    EXPECT_EQ(Game().GetIdolSpriteRenderer()->SortingOrder(), 66);

    Game().ZoomCam(false, 0.2f, true);
    // The idle wait starts afresh when the zoom ends: nothing by 4.8 seconds, and the hint by 5.2.
    EXPECT_FALSE(StepUntil(isHinting, 4.8));
    EXPECT_TRUE(StepUntil(isHinting, 0.4));
    EXPECT_FALSE(Game()._bg->IsActiveSelf());
    EXPECT_EQ(Game().GetIdolSpriteRenderer()->SortingOrder(), 47);
}

TEST_F(GameControllerTest, EachPoseEndsTheTapHintThatIdlingBrought) {
    Start();
    RemoteConfig::Instance()->OnOffTut = false;
    ::TouchSuggest& hint = *Game().TouchSuggest;
    const auto isPressing = [&] { return hint._hand2->IsActiveSelf(); };
    // The second round shows that a hint which was cut off can come back.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(StepUntil(isPressing, 8)) << round;
        EXPECT_TRUE(hint._ringPS->IsPlaying()) << round;
        Game().IdolController->SetIdolState(IdolState::Pose);
        EXPECT_FALSE(hint._hand1->IsActiveSelf() || isPressing()) << round;
        EXPECT_FALSE(hint._ringPS->IsPlaying()) << round;
        // Stopping the emitter isn't enough, since particles already in the air would linger; they
        // have to be cleared too.
        EXPECT_EQ(hint._ringPS->ParticleCount(), 0) << round;
        // A pose while no hint is showing must do no harm, and the return to idle lets the wait
        // for the next hint begin.
        Game().IdolController->SetIdolState(IdolState::Pose);
        Game().IdolController->SetIdolState(IdolState::Idle);
    }
}

TEST_F(GameControllerTest, TheChatQuickensWithRankWithinItsLimits) {
    struct Case {
        float perSecond;
        float reduction;
        int rank;
        float interval;
    };
    // The interval is 1 / perSecond * (1 - reduction) ^ rank, as in 2 * 0.98 ^ 10 = 1.634 and 0.5
    // * 0.9 ^ 3 = 0.3645. A rate of zero ends at the upper limit, 100. A reduction of 1.5 counts
    // as a full one: squaring -0.5 would have given 0.25, but the result is the lower limit, 0.01.
    for (const Case& test : {Case{0.5f, 0.02f, 10, 1.634f}, Case{2, 0.1f, 3, 0.3645f},
                             Case{0, -1, 5, 100}, Case{1, 1.5f, 2, 0.01f}}) {
        StaticVariables::SetIndexCurrentRankFollower(test.rank);
        const ChatSpawnRuleData rule{test.perSecond, test.reduction, 0, 0};
        EXPECT_NEAR(ChatSpawnController::GetSpawnInterval(&rule), test.interval, 0.001);
    }
}

TEST_F(GameControllerTest, TheDailyRewardComesOnceADayAndInOrder) {
    using enum DailyRewardType;
    const auto passDays = [](double days) {
        engine::WallClock::Set(engine::WallClock::UtcNow().AddDays(days));
    };
    // Refused until the tutorial flag below is set.
    EXPECT_FALSE(DailyRewardManager::TryClaim(1, Coins, 50));
    StaticVariables::SetIsUpgradeTutorial2(true);
    EXPECT_FALSE(DailyRewardManager::TryClaim(2, Coins, 50));
    EXPECT_TRUE(DailyRewardManager::TryClaim(1, Coins, 50));
    EXPECT_EQ(StaticVariables::Coin(), 50);
    EXPECT_EQ(DailyRewardManager::TodayDay(), 1);
    // A clock that was turned back must not make the same day's reward due again.
    passDays(-3);
    EXPECT_FALSE(DailyRewardManager::IsRewardDue());

    // This lands seven days after the first claim. Missed days don't advance the series, so day 2
    // is still next.
    passDays(10);
    // One below the maximum, so that adding 5 has to stop at INT_MAX instead of overflowing.
    StaticVariables::SetTicket(INT_MAX - 1);
    for (int day = 2; day <= 7; ++day) {
        EXPECT_TRUE(DailyRewardManager::TryClaim(day, Tickets, 5));
        passDays(1);
    }
    EXPECT_EQ(StaticVariables::Ticket(), INT_MAX);
    // The series ends with day 7, and the current day stays there.
    EXPECT_FALSE(DailyRewardManager::TryClaim(8, Coins, 1));
    EXPECT_EQ(DailyRewardManager::TodayDay(), 7);
}

TEST_F(GameControllerTest, ASlowRoomTimesOutAndALaterMoveMakesItStale) {
    engine::Network::Set(engine::Reachability::Mobile);
    StaticVariables::SetHouseTypeCurrent(HouseType::House3);
    Launch({.deliveryBackend = ContentDeliveryBackend::Pad});
    ASSERT_TRUE(StepUntil([] { return Game().IsWaitingForRoomContent(); }));
    // From here a room takes 8 seconds to download, longer than a move is willing to wait.
    Settings::Set("delivery.download", "8");
    ASSERT_TRUE(StepUntil([] { return Game().IsRoomReady(); }, 60));
    const engine::Sprite oldRoom = Game().TryGetCurrentRoomSprite();

    ASSERT_TRUE(Game().UpdateData());
    ASSERT_TRUE(StepUntil(&DataManager::IsNextRoomDataReady));
    // A second move, from House4 to House5, while the first room is still on its way.
    ASSERT_TRUE(Game().UpdateData());
    EXPECT_FALSE(Game().IsRoomReady());
    // The wait gives up after about four seconds, and the game goes on with the old room on show.
    StepSeconds(4.1);
    EXPECT_TRUE(Game().IsRoomReady());
    EXPECT_EQ(Game().TryGetCurrentRoomSprite(), oldRoom);

    // The first change of sprite must already be the fifth room. If the late answer for the fourth
    // were accepted, its address would be found here.
    ASSERT_TRUE(StepUntil([&] { return Game().TryGetCurrentRoomSprite() != oldRoom; }, 120));
    EXPECT_THAT(Game().TryGetCurrentRoomSprite().Address(), testing::StartsWith("room_05"));
}

TEST_F(GameControllerTest, AMoveThatTheSaveRefusesLeavesTheTablesAsTheyWere) {
    Start();
    ASSERT_TRUE(StepUntil(&DataManager::IsNextRoomDataReady));
    // A copy, so the loaded table stays intact until the altered one is set. The hugely negative
    // rate is what makes the save refuse the move.
    RoomData table = *DataManager::TryGetLoadedRoomData(HouseType::House1);
    table.Items.front().Levels.back().PassRate = -100'000'000;
    DataManager::SetCurrentRoomData(table, HouseType::House1, "test");

    // A refused move must change nothing: the house, the current table and the preloaded next one
    // are all as before.
    EXPECT_FALSE(Game().UpdateData());
    EXPECT_EQ(StaticVariables::HouseTypeCurrent(), HouseType::House1);
    EXPECT_EQ(DataManager::CurrentRoomDataHouseType(), HouseType::House1);
    EXPECT_TRUE(DataManager::IsNextRoomDataReady());
}

TEST_F(GameControllerTest, APreviewedOutfitShowsUntilItIsClearedAndIsNotSaved) {
    Start();
    const auto shownOutfit = [this] {
        // The sprites are loaded after a change of outfit, so the address is read once they are
        // ready. EXPECT is used because an ASSERT can't leave a function that returns a value.
        EXPECT_TRUE(StepUntil([] { return Game().IsSpriteDataReady(); }));
        return TheIdol().TryGetLoadedSprite(0).Address();
    };
    const std::string worn = shownOutfit();

    Game().PreviewOutfit(TypeCloset::Closet_1);
    EXPECT_NE(shownOutfit(), worn);
    // The save still says None, so the preview lives outside it.
    EXPECT_EQ(StaticVariables::TypeClosetCurrent(), TypeCloset::None);

    // The answer to the second preview comes too late to count.
    Game().PreviewOutfit(TypeCloset::Closet_2);
    Game().ClearPreview();
    // Gives the late answer time to arrive, so that its being ignored is really put to the test.
    StepSeconds(1);
    EXPECT_EQ(shownOutfit(), worn);
}
