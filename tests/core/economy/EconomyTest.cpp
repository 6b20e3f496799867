/*
 * Checks the income figures, prices and affordability that DataManager works out from the tables,
 * the saved state, the tuning and the active boosters. Product income is multiplied by one plus
 * the summed rates, by the rank and by the closet, and a tap also by TapMultiplier; rates are in
 * ten-thousandths, so 5000 adds half. The parameterised suite at the end changes one input at a
 * time after a first reading and expects the next reading to follow.
 */
#include "data/DataTest.h"

#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"

using engine::Decimal;

namespace {

// A product income of 100, with rates of x1.5 idle and x2 a tap, at rank x3 and closet x1.
class EconomyTest : public DataTest {
protected:
    // The tap figure is 100 x 2 x 3 x 1.5 = 900, the last factor being the default TapMultiplier;
    // the idle one is 100 x 1.5 x 3 = 450. The closet row is for level 1 and adds nothing until a
    // test sets that level.
    EconomyTest() {
        DataManager::SetRankFollowerData({{{.Index = 1, .RankBoostRate = 3}}}, "test");
        DataManager::SetClothesData({{{.Level = 1, .StatRate = 12000}}}, "test");
        StaticVariables::CompleteEconomyFormulaMigration(100, 5000, 10000);
    }

    RemoteConfig& tuning = NewObject().Add<RemoteConfig>();
    GiftManager& gifts = NewObject().Add<GiftManager>();
};

} // namespace

TEST_F(EconomyTest, BoostersAndGiftsMultiplyOnlyTheFullIncome) {
    EXPECT_EQ(DataManager::GetPassGps(), 450);
    EXPECT_EQ(DataManager::GetTapGps(), 900);

    gifts.ClaimGift(GiftType::X4TapIncome);
    gifts.ClaimGift(GiftType::X10Income);
    auto& game = NewObject().Add<GameController>();
    game.SetAdsBoostActive(true);
    game.SetAutoHypeActive(true);
    // The tap gift leaves idle income alone: idle gets x10, a tap 4 x 10 = 40, and the ads boost
    // and the auto hype each double both.
    EXPECT_EQ(DataManager::GetPassGps(), 450 * 10 * 2 * 2);
    EXPECT_EQ(DataManager::GetTapGps(), 900 * 40 * 2 * 2);
    EXPECT_EQ(DataManager::GetPassGPSClean(), 450);
    EXPECT_EQ(DataManager::GetTapGPSClean(), 600);
}

TEST_F(EconomyTest, CurvesAndRatesAreFloatsThatEnterTheDecimalProductWithSevenDigits) {
    RoomData house;
    house.Items = {{.Index = 0, .Levels = {{.TapRate = 3, .PassRate = 12'345'678}}},
                   {.Index = 1, .Levels = {{.TapRate = 1'234'567, .PassRate = 7'654'321}}}};
    DataManager::SetCurrentRoomData(house, HouseType::House1, "test");
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 37);
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item2, 99);
    StaticVariables::SetClosetLevel(1);
    tuning.TapMultiplier = 1.37f;

    // The pass rates add up to 19,999,999, which a float holds as 20,000,000.
    EXPECT_EQ(DataManager::GetTotalProductIncome(), Decimal::Parse("101.7927131"));
    // The rate is 1 + 0.5 + 2000 = 2001.5, so the result is 101.7927131 x 2001.5 x 3 x 1.2, with
    // 0.5 from the completed houses and 1.2 from the closet.
    EXPECT_EQ(DataManager::GetPassGps(), Decimal::Parse("733457.21497074"));
    EXPECT_EQ(DataManager::GetTapGps(), Decimal::Parse("62984.6406652312044"));
}

TEST_F(EconomyTest, AClosetLevelPaysOnceItsUpgradeHasEnded) {
    StaticVariables::SetClosetLevel(1);
    StaticVariables::SetClosetUpgradeTime(InSeconds(60));
    EXPECT_EQ(DataManager::GetPassGps(), 450);
    EXPECT_EQ(DataManager::GetPassGpsAtClosetLevel(1), 540);

    // InSeconds counts from the current clock, so this puts it one second past the end of the
    // upgrade.
    engine::WallClock::Set(InSeconds(61));
    EXPECT_EQ(DataManager::GetPassGps(), 540);
    EXPECT_EQ(DataManager::GetTapGpsAtClosetLevel(0), 900);
}

TEST_F(EconomyTest, IncomeStaysBetweenItsFloorAndTheLargestDecimal) {
    StaticVariables::SetTotalCompletedRoomProductIncome(0);
    EXPECT_EQ(DataManager::GetTapGps(), DataManager::MinGPS);

    StaticVariables::SetTotalCompletedRoomProductIncome(Decimal::Parse("1e26"));
    // 1e26 x 1.5 x 3 x 1.2 = 5.4e26 still fits into a Decimal and has to come out exact.
    EXPECT_EQ(DataManager::GetPassGpsAtClosetLevel(1), Decimal::Parse("5.4e26"));

    StaticVariables::SetTotalCompletedRoomProductIncome(Decimal::Max());
    EXPECT_EQ(DataManager::GetTapGps(), Decimal::Max());
    EXPECT_EQ(DataManager::GetTapGpsAtClosetLevel(1), Decimal::Max());
}

TEST_F(EconomyTest, ThePriceCutRoundsHalfUpAndAnUnreadablePriceIsNotForSale) {
    EXPECT_EQ(DataManager::GetDiscountedPrice("1000"), 1000);
    gifts.ClaimGift(GiftType::ReducePrice);
    // The gift takes 15% off: 1000 becomes 850, and 10 becomes 8.5, which rounds up to 9.
    EXPECT_EQ(DataManager::GetDiscountedPrice("1000"), 850);
    EXPECT_EQ(DataManager::GetDiscountedPrice("10"), 9);
    EXPECT_EQ(DataManager::GetDiscountedPrice(""), 0);
    EXPECT_EQ(DataManager::GetDiscountedPrice("1,000"), std::nullopt);

    // A price that cannot be read gives no value rather than 0, so even a million coins do not buy
    // the skill.
    DataManager::SetSkillData({{{.Levels = {{.Price = "cheap"}}}}}, "test");
    StaticVariables::SetCoin(1'000'000);
    EXPECT_FALSE(DataManager::CanBuyAnySkill());
}

TEST_F(EconomyTest, OnlyAnOpenItemThatIsNotUpgradingCountsAsAffordable) {
    RoomData house;
    house.Items = {{.Index = 1, .IndexDependency = 0, .Levels = {{.Price = "1"}}},
                   {.Index = GateItemIndex, .IndexDependency = 7, .Levels = {{.Price = "50"}}}};
    DataManager::SetCurrentRoomData(house, HouseType::House1, "test");
    // With 49 coins the item priced 1 would be affordable if it were open, so false shows that its
    // dependency, which the house does not hold, keeps it closed.
    StaticVariables::SetCoin(49);
    EXPECT_FALSE(DataManager::CanBuyItemRoom());
    // The gate item counts as open although its dependency 7 is not in the house either; it is
    // Item11, as the timer below shows.
    StaticVariables::SetCoin(50);
    EXPECT_TRUE(DataManager::CanBuyItemRoom());
    StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom::Item11, InSeconds(60));
    EXPECT_FALSE(DataManager::CanBuyItemRoom());
}

namespace {

class IncomeInput;

// A change to one of the things that a tap's income is worked out from, after a first reading.
struct IncomeChange {
    std::string name;
    std::function<void(IncomeInput&)> before;
    std::function<void(IncomeInput&)> change;
    // From 100 coins of product income, x2 a tap, x1.5 by the tuning and x3 by the rank: 900.
    Decimal expected;
};

// Runs the same check for each row of Changes. The table is a static member so that its lambdas
// may reach the fixture's protected helpers and tuning, and public so that the suite can be
// instantiated from outside the class.
class IncomeInput : public EconomyTest, public testing::WithParamInterface<IncomeChange> {
public:
    static std::vector<IncomeChange> Changes();

protected:
    // Level 1 adds a rate of 10,000, a whole 1 on top of the 2 there was: 100 x 3 x 3 x 1.5 =
    // 1350. The rate at level 0 counts as soon as the item is owned.
    static void SetHouse(int tapRateAtLevel0) {
        RoomData house;
        house.Items = {{.Index = 0,
                        .Levels = {{.Level = 0, .TapRate = tapRateAtLevel0},
                                   {.Level = 1, .TapRate = 10'000}}}};
        DataManager::SetCurrentRoomData(house, HouseType::House1, "test");
    }
    // Its product income is 0, which leaves the figures as they were.
    void BuyItem() {
        tuning.BaseIncome = 0;
        tuning.GrowthIncome = 0;
        SetHouse(0);
        StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 0);
    }
    // Level 1 is stored while its timer still runs, so the item pays as level 0 until the minute
    // is over.
    void StartItemUpgrade() {
        BuyItem();
        StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 1);
        StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom::Item1, InSeconds(60));
    }
    static void SetSkills() {
        DataManager::SetSkillData({{{.Index = 0, .Levels = {{.Level = 0, .TapRate = 10'000}}}}},
                                  "test");
    }
};

std::vector<IncomeChange> IncomeInput::Changes() {
    using engine::WallClock;
    const auto nothing = [](IncomeInput&) {};
    const auto inAMinute = [](IncomeInput&) { WallClock::Set(InSeconds(61)); };
    return {
        {"CompletedHouseIncome", nothing,
         [](IncomeInput&) { StaticVariables::SetTotalCompletedRoomProductIncome(200); }, 1800},
        {"CompletedHousesTapRate", nothing,
         [](IncomeInput&) { StaticVariables::SetSumTapRoom(20'000); }, 1350},
        {"ItemLevel", [](IncomeInput& test) { test.BuyItem(); },
         [](IncomeInput&) { StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 1); }, 1350},
        {"ItemUpgradeEnding", [](IncomeInput& test) { test.StartItemUpgrade(); }, inAMinute, 1350},
        {"ClockGoingBackIntoAnItemUpgrade",
         [](IncomeInput& test) {
             // With the rate at 3 after the upgrade, 200 / 3 coins still give 900. Going back 30
             // seconds from 61 lands at 31, inside the upgrade, so the rate is 2 again: 200 / 3 x
             // 2 x 3 x 1.5 = 600.
             test.StartItemUpgrade();
             WallClock::Set(InSeconds(61));
             // The upgrade has ended, and pays.
             StaticVariables::SetTotalCompletedRoomProductIncome(Decimal(200) / 3);
         },
         [](IncomeInput&) { WallClock::Set(InSeconds(-30)); }, 600},
        {"HouseTable", [](IncomeInput& test) { test.BuyItem(); },
         [](IncomeInput&) { SetHouse(10'000); }, 1350},
        {"ItemIncomeCurve", [](IncomeInput& test) { test.BuyItem(); },
         [](IncomeInput& test) { test.tuning.BaseIncome = 100; }, 1800},
        {"SkillLevel", [](IncomeInput&) { SetSkills(); },
         [](IncomeInput&) { StaticVariables::SetSkillLevel(TypeSkill::Talk, 1); }, 1350},
        {"SkillUpgradeEnding",
         [](IncomeInput&) {
             SetSkills();
             StaticVariables::SetTimeSkillUpgrade(TypeSkill::Talk, InSeconds(60));
             StaticVariables::SetSkillLevel(TypeSkill::Talk, 1);
         },
         inAMinute, 1350},
        {"ClosetLevel", nothing, [](IncomeInput&) { StaticVariables::SetClosetLevel(1); }, 1080},
        {"ClosetUpgradeEnding",
         [](IncomeInput&) {
             StaticVariables::SetClosetLevel(1);
             StaticVariables::SetClosetUpgradeTime(InSeconds(60));
         },
         inAMinute, 1080},
        {"ClosetTable", nothing,
         [](IncomeInput&) {
             DataManager::SetClothesData({{{.Level = 1, .StatRate = 20'000}}}, "test");
             StaticVariables::SetClosetLevel(1);
         },
         1800},
        {"Rank",
         [](IncomeInput&) {
             DataManager::SetRankFollowerData(
                 {{{.Index = 1, .RankBoostRate = 3}, {.Index = 2, .RankBoostRate = 5}}}, "test");
         },
         [](IncomeInput&) { StaticVariables::SetIndexCurrentRankFollower(2); }, 1500},
        {"RankTable", nothing,
         [](IncomeInput&) {
             DataManager::SetRankFollowerData({{{.Index = 1, .RankBoostRate = 4}}}, "test");
         },
         1200},
        {"WholeDocument", nothing,
         [](IncomeInput&) {
             ZORTool::UserData document = StaticVariables::UserData();
             document.totalCompletedRoomProductIncome = "200";
             StaticVariables::SetUserData(document);
         },
         1800},
        {"TapMultiplier", nothing, [](IncomeInput& test) { test.tuning.TapMultiplier = 3; }, 1800},
        {"Booster", nothing,
         [](IncomeInput& test) { test.NewObject().Add<GameController>().SetAdsBoostActive(true); },
         1800},
        {"Gift", nothing, [](IncomeInput& test) { test.gifts.ClaimGift(GiftType::X4TapIncome); },
         3600},
    };
}

TEST_P(IncomeInput, IsSeenByTheNextTapIncome) {
    const IncomeChange& input = GetParam();
    input.before(*this);
    // This reading does more than confirm the setup: a figure remembered from it would show up as
    // stale after the change.
    ASSERT_EQ(DataManager::GetTapGps(), 900);
    input.change(*this);
    EXPECT_EQ(DataManager::GetTapGps(), input.expected);
}

INSTANTIATE_TEST_SUITE_P(Every, IncomeInput, testing::ValuesIn(IncomeInput::Changes()),
                         [](const auto& info) { return info.param.name; });

} // namespace
