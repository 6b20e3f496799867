/*
 * Checks how many levels one purchase takes in for a room item or a skill, from the present level
 * and the coins at hand. Tables of cases probe each edge where a run ends, and the trace names the
 * case that failed.
 */
#include "ui/screens/shops/ShopOffer.h"

#include "support/GameTest.h"

namespace {

using ShopOfferTest = GamePartTest;

struct RunCase {
    int level;
    int coins;
    int levelCount;
    float upgradeTime;
};

TEST_F(ShopOfferTest, RoomRunStopsAtTheCoinsOrTheNextLook) {
    RoomItemData item{.Levels = std::vector<RoomLevelData>(60, {.Price = "10"})};
    item.Levels[20].UpgradeTime = 5;
    item.Levels[24].UpgradeTime = 30;
    // A run starts with the entry after the present level: from 10 with 999 coins it takes entries
    // 11 to 24, so 14 levels and 5 + 30 of upgrade time. With no coins it still offers one level.
    const RunCase cases[] = {{-1, 999, 1, 0},  {10, 39, 3, 0},   {10, 0, 1, 0},  {10, 999, 14, 35},
                             {24, 999, 25, 0}, {49, 999, 10, 0}, {59, 999, 0, 0}};
    for (const RunCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "level " << test.level << ", coins " << test.coins);
        const ShopOffer run = ShopOffer::RoomRun(item, test.level, test.coins);
        EXPECT_EQ(run.levelCount, test.levelCount);
        EXPECT_EQ(run.price, engine::BigInteger(10 * test.levelCount));
        EXPECT_EQ(run.upgradeTime, test.upgradeTime);
    }
}

TEST_F(ShopOfferTest, SkillRunStopsAtTheCoinsATimerOrAHouse) {
    SkillItemData skill{.Levels = std::vector<SkillLevelData>(10, {.Price = "10"})};
    skill.Levels[3].UpgradeTime = 30;
    skill.Levels[7].Condition = 1;
    // Here level n buys entry n itself. From 0 the run takes entries 0 to 3 and ends with the
    // timer; from 4 it ends before the condition at 7. Too few coins give no level.
    const RunCase cases[] = {{0, 9, 0, 0},   {0, 29, 2, 0},  {0, 999, 4, 30}, {3, 999, 1, 30},
                             {4, 999, 3, 0}, {7, 999, 0, 0}, {8, 999, 2, 0}};
    for (const RunCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "level " << test.level << ", coins " << test.coins);
        const ShopOffer run = ShopOffer::SkillRun(skill, test.level, test.coins);
        EXPECT_EQ(run.levelCount, test.levelCount);
        EXPECT_EQ(run.upgradeTime, test.upgradeTime);
    }
}

TEST_F(ShopOfferTest, PriceThatIsNoNumberIsNeverFree) {
    const RoomItemData item{.Levels = {{.Price = "lots"}, {.Price = "10"}, {.Price = "lots"}}};
    EXPECT_FALSE(ShopOffer::RoomRun(item, -1, 999).IsCoveredBy(999));
    // The unreadable price behind the 10 ends the run before it.
    EXPECT_EQ(ShopOffer::RoomRun(item, 0, 999).levelCount, 1);
    EXPECT_FALSE(ShopOffer::RoomRun(item, 1, 999).IsCoveredBy(999));
}

} // namespace
