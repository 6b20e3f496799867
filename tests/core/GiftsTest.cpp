/*
 * Plays the gift slots and the effects, cooldowns and money packs behind them. LaunchOnDay starts
 * a game with a chosen count of play days, and the tests then let time pass in play or away and
 * claim gifts through the manager, some of them straight and one by way of its ad. Effects are
 * counted in seconds of play, but cooldowns end at a time of the wall clock, so the two react
 * differently when the game loses focus or is left.
 */
#include "core/gifts/GiftDataSO.h"
#include "core/gifts/GiftManager.h"
#include "core/gifts/GiftRewardCalculator.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/app/Application.h"
#include "engine/time/WallClock.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "support/GameTest.h"

namespace {

using engine::Decimal;
using enum GiftType;

class Gifts : public GameTest {
protected:
    void LaunchOnDay(int day) {
        // The gift saves come after the returning player's setup, which they add to, and before
        // the launch, which reads them.
        Play(fmt::format(R"(include setups/returning.play
                            save isGiftUnlockedLifetime true
                            save giftPlayDayCount {}
                            save giftFirstPlayDate "2025-12-01"
                            save giftLastPlayDate "2026-01-05"
                            include setups/launch.play
                            frame 0.1)",
                         day));
    }

    static GiftManager& Manager() { return *GiftManager::Instance(); }

    // Names the gifts in slot order, with a dash for an empty slot, so that one string comparison
    // covers both content and position.
    static std::string Slots() {
        std::vector<std::string> names;
        for (int slot = 0; slot < Manager().SlotCount(); ++slot) {
            const auto gift = Manager().TryGetSlotGift(slot);
            names.push_back(gift ? engine::EnumName(*gift) : "-");
        }
        return engine::Join(names, " ");
    }

    // What the income label says and what the idle income pays, over some seconds of play.
    void ExpectLabelAndPayment(const Decimal& perSecond) {
        EXPECT_EQ(DataManager::GetPassGps(), perSecond);
        const std::string label = ZORTool::Utilities::NumberShortFormatter::Format(perSecond, 2);
        Play(fmt::format(R"(expect text "{}/s")", label));
        const double before = StaticVariables::Coin().ToDouble();
        Play("wait 4");
        // Coins are paid whole, so the fraction carried at either end can shift the difference a
        // little. The tolerance covers that, not a wrong multiplier.
        EXPECT_NEAR(StaticVariables::Coin().ToDouble() - before, 4 * perSecond.ToDouble(), 1.5);
    }
};

TEST_F(Gifts, TheSecondDayFillsTheSlotsAMinuteApartAndThenRotatesTheOldest) {
    LaunchOnDay(2);
    EXPECT_EQ(Slots(), "BigMoneyPack - - -");
    // Three minutes and two seconds fill the three slots that are left.
    Play("wait 182");
    EXPECT_EQ(Slots(), "BigMoneyPack SmallMoneyPack X4TapIncome X4PassiveIncome");
    // About five minutes in, the first gift has gone unclaimed for too long and leaves. Its slot
    // stays empty for a minute before another kind takes it.
    Play("wait 120");
    EXPECT_EQ(Slots(), "- SmallMoneyPack X4TapIncome X4PassiveIncome");
    Play("wait 60");
    EXPECT_EQ(Slots(), "X10Income SmallMoneyPack X4TapIncome X4PassiveIncome");
}

TEST_F(Gifts, EffectsMultiplyOneAnotherAndEndInACooldown) {
    LaunchOnDay(3);
    const Decimal passive = DataManager::GetPassGps();
    // Measured before the claims, to show below that running effects don't raise a pack's worth.
    const auto smallPack = GiftRewardCalculator::GetMoneyPackReward(SmallMoneyPack);
    for (const GiftType gift : {X4TapIncome, X10Income, ReducePrice}) {
        Manager().ClaimGift(gift);
    }
    // 4 * 10 = 40 for taps. Passive income gets just the 10, as the other gift is for taps alone.
    EXPECT_EQ(Manager().GetTapIncomeMultiplier(), Decimal(40));
    EXPECT_EQ(DataManager::GetPassGps(), passive * 10);
    EXPECT_EQ(DataManager::GetDiscountedPrice(engine::BigInteger(1000)), 850);
    EXPECT_EQ(GiftRewardCalculator::GetMoneyPackReward(SmallMoneyPack), smallPack);

    Play("wait 10.2");
    // The tenfold effect lasts ten seconds and has ended, while the fourfold one runs on.
    EXPECT_EQ(Manager().GetTapIncomeMultiplier(), Decimal(4));
    const auto cooldown = StaticVariables::GetGiftCooldownEnd(X10Income) - engine::WallClock::Now();
    EXPECT_NEAR(cooldown.TotalSeconds(), 450, 1);
}

// An effect pays for no more play than it lasts. Behind another window its time stands still, as
// under a phone's own overlays, and it pays nothing; a pause is no play, and uses none of it.
TEST_F(Gifts, AnEffectPaysOnlyWhileItsTimeRuns) {
    LaunchOnDay(3);
    const Decimal passive = DataManager::GetPassGps();
    Manager().ClaimGift(X10Income);
    Play("wait 4");
    EXPECT_NEAR(Manager().GetEffectRemainingSeconds(X10Income), 6, 0.2);
    EXPECT_EQ(DataManager::GetPassGps(), passive * 10);

    // The time left freezes at 10 - 4 = 6 seconds and the income drops to its plain rate, until
    // focus returns and both go on from there.
    engine::Application::Current().SetFocus(false);
    Play("wait 30");
    EXPECT_NEAR(Manager().GetEffectRemainingSeconds(X10Income), 6, 0.2);
    EXPECT_EQ(DataManager::GetPassGps(), passive);
    Play("away 600");
    EXPECT_NEAR(Manager().GetEffectRemainingSeconds(X10Income), 6, 0.2);

    engine::Application::Current().SetFocus(true);
    EXPECT_EQ(DataManager::GetPassGps(), passive * 10);
    Play("wait 6.2");
    EXPECT_FALSE(Manager().IsEffectActive(X10Income));
    EXPECT_EQ(DataManager::GetPassGps(), passive);
}

// An effect that starts under a rewarded ad pays nothing until the ad has gone. The label must then
// say what it pays, whether the reward comes with the close or after it.
class IncomeLabelAfterAnAd : public Gifts, public testing::WithParamInterface<const char*> {};

TEST_P(IncomeLabelAfterAnAd, SaysWhatTheGiftAndTheBoosterPay) {
    // The ad settings have to be in place before the launch.
    Play(GetParam());
    LaunchOnDay(1);
    StaticVariables::SetTotalCompletedRoomProductIncome(Decimal(100));
    Play("wait 2");
    const Decimal passive = DataManager::GetPassGps();
    // Keeps the payment check meaningful: at one coin a second, a missing tenfold would pay 4
    // instead of 40, far beyond the tolerance of 1.5.
    ASSERT_GE(passive, 1);

    Play(R"(press Slot1/Gift
            until GiftPopup
            expect text "Going Viral"
            press WatchAd
            await no popup GiftPopup
            wait 1)");
    ASSERT_TRUE(Manager().IsEffectActive(X10Income));
    ExpectLabelAndPayment(passive * 10);
    // One second after the popup closed, four in the check and six here outlast the effect's ten.
    Play("wait 6");
    ASSERT_FALSE(Manager().IsEffectActive(X10Income));

    Manager().ClaimGift(X4PassiveIncome);
    // The text matches a countdown from 00:49 to 00:40, so the booster is known to run before the
    // check. Its 2 times the gift's 4 makes the 8 below.
    Play(R"(tap DoubleCoins
            await text "00:4" 10
            wait 1)");
    ExpectLabelAndPayment(passive * 8);
}

INSTANTIATE_TEST_SUITE_P(RewardBeforeOrAfterTheClose, IncomeLabelAfterAnAd,
                         testing::Values("", "setting ads.rewarded.reward 1.5",
                                         "setting ads.rewarded.close 1.5"));

// The end of a cooldown is a time of the local clock, which runs on while the game is away.
TEST_F(Gifts, ACooldownEndsByTheClockWhetherPlayedOrAway) {
    LaunchOnDay(3);
    // The second round claims the same gift again, which also needs the first cooldown to be
    // cleared.
    for (const std::string_view pass : {"wait", "away"}) {
        SCOPED_TRACE(pass);
        Manager().ClaimGift(SmallMoneyPack);
        const double cooldown = GiftDataSO::GetCooldownSeconds(SmallMoneyPack);
        ASSERT_GT(cooldown, 2);
        Play(fmt::format("{} {}\nframe 0.1", pass, cooldown - 1));
        // Min stands for no cooldown. One second before the end it must still be set, and the
        // short frame after each stretch lets the game notice that the time is up.
        EXPECT_NE(StaticVariables::GetGiftCooldownEnd(SmallMoneyPack), engine::DateTime::Min());
        Play(fmt::format("{} 1\nframe 0.1", pass));
        EXPECT_EQ(StaticVariables::GetGiftCooldownEnd(SmallMoneyPack), engine::DateTime::Min());
    }
}

TEST_F(Gifts, AnOldSavesEndTimeBecomesPlaySecondsAndShowsAtOnce) {
    // The doubled braces are how fmt writes single ones. The entry holds a clock time 100 seconds
    // ahead, and the launch uses up a few of them, hence about 95.
    Play(fmt::format(R"(save giftData [{{"Type": 6, "effectEndTime": "{}"}}])",
                     engine::WallClock::Now().AddSeconds(100).ToBinaryText()));
    LaunchOnDay(3);
    EXPECT_NEAR(Manager().GetEffectRemainingSeconds(X10Income), 95, 3);
    EXPECT_EQ(Slots(), "X10Income - - -");
    EXPECT_TRUE(engine::Scenes::Active().Find("X10IncomeFx")->IsActiveSelf());
    // The old field is cleared once it has been turned into seconds, so a later load can't convert
    // it again.
    Play(R"(expect save giftData.0.effectEndTime 0)");
}

TEST_F(Gifts, RemovingAdsEndsTheNoAdsGiftForGood) {
    LaunchOnDay(3);
    // The effect is still off before the third claim, so it takes three videos to switch it on.
    for (int video = 0; video < 3; ++video) {
        EXPECT_FALSE(Manager().IsNoAdsEffectActive());
        Manager().ClaimGift(NoAds);
    }
    EXPECT_TRUE(StaticVariables::IsNoAdsGiftActive());

    StaticVariables::SetIsRemoveAds(true);
    EXPECT_FALSE(StaticVariables::IsNoAdsGiftActive());
    // 200 seconds are enough for the slots, filled a minute apart, to be dealt out anew, and the
    // gift must not turn up in any look.
    for (int look = 0; look < 40; ++look) {
        Play("wait 5");
        EXPECT_EQ(Slots().find("NoAds"), std::string::npos);
    }
}

TEST_F(Gifts, RemoteTimesThatMakeNoSenseFallBackToTheAssets) {
    LaunchOnDay(1);
    struct Case {
        int appear, disappear;
        float appearDelay, idleTimeout;
    };
    // An appear time of 8 below a disappear time of 20 is taken as it is. An equal pair keeps its
    // 20, but appearing falls back to 5. Zero and negative values fall back to 5 and 30.
    for (const Case& c : {Case{8, 20, 8, 20}, Case{20, 20, 5, 20}, Case{0, -1, 5, 30}}) {
        RemoteConfig::Instance()->GiftAppearTime = c.appear;
        RemoteConfig::Instance()->GiftDisappearTime = c.disappear;
        EXPECT_EQ(GiftDataSO::AppearDelaySeconds(), c.appearDelay) << c.appear;
        EXPECT_EQ(GiftDataSO::IdleTimeoutSeconds(), c.idleTimeout) << c.appear;
    }
}

TEST_F(Gifts, AMoneyPackSaturatesAndIsWorthAtLeastOneCoin) {
    LaunchOnDay(3);
    RemoteConfig::Instance()->SmallMoneyMultiplierX = 0;
    EXPECT_EQ(GiftRewardCalculator::GetMoneyPackReward(SmallMoneyPack), 1);
    // The largest income possible, times the pack's multiplier, has to stop at the maximum rather
    // than overflow.
    StaticVariables::SetTotalCompletedRoomProductIncome(Decimal::Max());
    EXPECT_EQ(GiftRewardCalculator::GetMoneyPackReward(BigMoneyPack),
              Decimal::Max().ToBigInteger());
}

} // namespace
