/*
 * Follows a duel from the offer, through the draw of a rival, to the score and the prize. The game
 * controller times the offers and holds the rival's session, while a PkController built by NewDuel
 * runs the match in one of two forms, on the main screen or as a popup. A main screen duel needs a
 * session before it can start, and must be completed before the next one starts.
 */
#include "core/StreamTest.h"

#include "core/pk/EnemyDataSO.h"
#include "core/pk/PkController.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

using engine::Text;

namespace {

class DuelTest : public StreamTest {
protected:
    void SetUp() override {
        Start();
        StaticVariables::SetIndexCurrentRankFollower(GameController::PKUnlockRankIndex);
    }

    // Not yet enabled.
    static PkController& NewDuel() {
        engine::Object& object = NewObject("Duel");
        // Switched off before the component is added, so that it isn't enabled while its labels
        // are still unset.
        object.SetActive(false);
        auto& duel = object.Add<PkController>();
        duel.userScoreText = object.AddChild("User").Add<Text>();
        duel.enemyScoreText = object.AddChild("Enemy").Add<Text>();
        duel.timeText = object.AddChild("Time").Add<Text>();
        return duel;
    }
};

} // namespace

TEST_F(DuelTest, TheFirstOfferTakesTenMinutesAndLaterOnesNoLonger) {
    const auto isOffered = [] { return Game().IsPkRequestAvailable(); };
    EXPECT_FALSE(StepUntil(isOffered, 599));
    // 599 + 2 = 601 seconds, just past ten minutes. The later offer is given the same limit, 59 +
    // 542 = 601, but may come sooner.
    EXPECT_TRUE(StepUntil(isOffered, 2));
    Game().StartPKCount();
    EXPECT_FALSE(StepUntil(isOffered, 59));
    EXPECT_TRUE(StepUntil(isOffered, 542));
    // A rank below the unlock rank withdraws an offer that already stands.
    StaticVariables::SetIndexCurrentRankFollower(1);
    EXPECT_FALSE(isOffered());
}

TEST_F(DuelTest, ARivalNeverLooksLikeTheLastAndIsOfANeighbouringRank) {
    int lastLook = -1;
    for (int draw = 0; draw < 40; ++draw) {
        ASSERT_TRUE(Game().CreatePkEnemySession(EnemyDataSO::Get()));
        const PkEnemySession& rival = *Game().TryGetCurrentPkEnemy();
        // The exchange hands back the previous look while it stores the new one for the next draw.
        // The first draw is compared with -1, which is no look.
        EXPECT_NE(std::exchange(lastLook, rival.VisualIndex), rival.VisualIndex);
        EXPECT_NEAR(rival.RankIndex, GameController::PKUnlockRankIndex, 1);
    }
}

TEST_F(DuelTest, OnTheMainScreenAnOpenShopStopsTheRivalAndATieWins) {
    PkController& duel = NewDuel();
    duel.UseMainScreenForm();
    duel.Owner().SetActive(true);
    EXPECT_FALSE(duel.StartPkAtGameplayScene());
    ASSERT_TRUE(Game().EnsurePkEnemySession());
    ASSERT_TRUE(duel.StartPkAtGameplayScene());
    EXPECT_FALSE(duel.StartPkAtGameplayScene());

    // With the shop open the rival doesn't score, and nobody taps, so the duel ends in a tie.
    EventDispatcher::Instance().Dispatch(EventName::OnShowUpgradePopup, true);
    StepSeconds(25.8);
    // Of thirty seconds 4.2 are left, and the label rounds them up.
    EXPECT_EQ(duel.timeText->GetText(), "00:05");
    StepSeconds(5);
    EXPECT_TRUE(duel.IsUserWin());
    const engine::BigInteger prize = duel.RewardValue();

    EventDispatcher::Instance().Dispatch(EventName::OnShowUpgradePopup, false);
    duel.CompletePkAtGameplayScene();
    ASSERT_TRUE(duel.StartPkAtGameplayScene());
    // The shop is closed now, so the rival scores against a player who never taps. The loser still
    // gets a prize, but a smaller one.
    StepSeconds(31);
    EXPECT_FALSE(duel.IsUserWin());
    EXPECT_GT(duel.RewardValue(), 0);
    EXPECT_LT(duel.RewardValue(), prize);
}

TEST_F(DuelTest, ThePopupFormRunsOnlyWhenChosenAndCountsTouchesAfterItsCountdown) {
    PkController& duel = NewDuel();
    duel.versusImage = duel.Owner().AddChild("Versus").Add<engine::Image>();
    duel.Owner().SetActive(true);
    EXPECT_FALSE(duel.IsSessionActive());

    Game().IsNewPkMode = false;
    // The mode is looked at when the object is enabled, so changing the flag takes effect after
    // switching it off and on.
    duel.Owner().SetActive(false);
    duel.Owner().SetActive(true);
    StepSeconds(3.5);
    Tap(Middle());
    EXPECT_EQ(duel.userScoreText->GetText(), "0");
    // The countdown ends between 3.5 and 4.1 seconds, so this tap counts and the clock still shows
    // the full minute.
    StepSeconds(0.6);
    Tap(Middle());
    EXPECT_NE(duel.userScoreText->GetText(), "0");
    EXPECT_EQ(duel.timeText->GetText(), "01:00");
}

TEST(DuelReward, IsTheProductRoundedHalfUp) {
    // 7 * 2 * 30 * 1.5 * 2.5 = 1575. In the next two cases 1.5 becomes 2 and 0.03 becomes 0.
    EXPECT_EQ(PkController::CalculateReward(7, 2, 30, 1.5f, 2.5f), 1575);
    EXPECT_EQ(PkController::CalculateReward(1, 1, 30, 1, 0.05f), 2);
    EXPECT_EQ(PkController::CalculateReward(1, 1, 30, 1, 0.001f), 0);
    // Two negative factors would multiply to +150, so the signs are judged one by one and not on
    // the product.
    EXPECT_EQ(PkController::CalculateReward(5, 1, 30, -1, -1), 0);
    EXPECT_EQ(PkController::CalculateReward(5, 1, INFINITY, 1, 1), 0);
}
