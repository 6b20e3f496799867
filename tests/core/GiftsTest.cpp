#include "core/gifts/GiftDataSO.h"
#include "core/gifts/GiftManager.h"
#include "core/gifts/GiftRewardCalculator.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/app/Application.h"
#include "engine/time/WallClock.h"
#include "support/GameTest.h"

namespace {

using engine::Decimal;
using enum GiftType;

class Gifts : public GameTest {
protected:
    void LaunchOnDay(int day) {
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

    static std::string Slots() {
        std::vector<std::string> names;
        for (int slot = 0; slot < Manager().SlotCount(); ++slot) {
            const auto gift = Manager().TryGetSlotGift(slot);
            names.push_back(gift ? engine::EnumName(*gift) : "-");
        }
        return engine::Join(names, " ");
    }
};

TEST_F(Gifts, TheSecondDayFillsTheSlotsAMinuteApartAndThenRotatesTheOldest) {
    LaunchOnDay(2);
    EXPECT_EQ(Slots(), "BigMoneyPack - - -");
    Play("wait 182");
    EXPECT_EQ(Slots(), "BigMoneyPack SmallMoneyPack X4TapIncome X4PassiveIncome");
    Play("wait 120");
    EXPECT_EQ(Slots(), "- SmallMoneyPack X4TapIncome X4PassiveIncome");
    Play("wait 60");
    EXPECT_EQ(Slots(), "X10Income SmallMoneyPack X4TapIncome X4PassiveIncome");
}

TEST_F(Gifts, EffectsMultiplyOneAnotherAndEndInACooldown) {
    LaunchOnDay(3);
    const Decimal passive = DataManager::GetPassGps();
    const auto smallPack = GiftRewardCalculator::GetMoneyPackReward(SmallMoneyPack);
    for (const GiftType gift : {X4TapIncome, X10Income, ReducePrice}) {
        Manager().ClaimGift(gift);
    }
    EXPECT_EQ(Manager().GetTapIncomeMultiplier(), Decimal(40));
    EXPECT_EQ(DataManager::GetPassGps(), passive * 10);
    EXPECT_EQ(DataManager::GetDiscountedPrice(engine::BigInteger(1000)), 850);
    EXPECT_EQ(GiftRewardCalculator::GetMoneyPackReward(SmallMoneyPack), smallPack);

    Play("wait 10.2");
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

// The end of a cooldown is a time of the local clock, which runs on while the game is away.
TEST_F(Gifts, ACooldownEndsByTheClockWhetherPlayedOrAway) {
    LaunchOnDay(3);
    for (const std::string_view pass : {"wait", "away"}) {
        SCOPED_TRACE(pass);
        Manager().ClaimGift(SmallMoneyPack);
        const double cooldown = GiftDataSO::GetCooldownSeconds(SmallMoneyPack);
        ASSERT_GT(cooldown, 2);
        Play(fmt::format("{} {}\nframe 0.1", pass, cooldown - 1));
        EXPECT_NE(StaticVariables::GetGiftCooldownEnd(SmallMoneyPack), engine::DateTime::Min());
        Play(fmt::format("{} 1\nframe 0.1", pass));
        EXPECT_EQ(StaticVariables::GetGiftCooldownEnd(SmallMoneyPack), engine::DateTime::Min());
    }
}

TEST_F(Gifts, AnOldSavesEndTimeBecomesPlaySecondsAndShowsAtOnce) {
    Play(fmt::format(R"(save giftData [{{"Type": 6, "effectEndTime": "{}"}}])",
                     engine::WallClock::Now().AddSeconds(100).ToBinaryText()));
    LaunchOnDay(3);
    EXPECT_NEAR(Manager().GetEffectRemainingSeconds(X10Income), 95, 3);
    EXPECT_EQ(Slots(), "X10Income - - -");
    EXPECT_TRUE(engine::Scenes::Active().Find("X10IncomeFx")->IsActiveSelf());
    Play(R"(expect save giftData.0.effectEndTime 0)");
}

TEST_F(Gifts, RemovingAdsEndsTheNoAdsGiftForGood) {
    LaunchOnDay(3);
    for (int video = 0; video < 3; ++video) {
        EXPECT_FALSE(Manager().IsNoAdsEffectActive());
        Manager().ClaimGift(NoAds);
    }
    EXPECT_TRUE(StaticVariables::IsNoAdsGiftActive());

    StaticVariables::SetIsRemoveAds(true);
    EXPECT_FALSE(StaticVariables::IsNoAdsGiftActive());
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
    StaticVariables::SetTotalCompletedRoomProductIncome(Decimal::Max());
    EXPECT_EQ(GiftRewardCalculator::GetMoneyPackReward(BigMoneyPack),
              Decimal::Max().ToBigInteger());
}

} // namespace
