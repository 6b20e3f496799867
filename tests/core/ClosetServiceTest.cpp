/*
 * Checks buying closet levels, the timer on slow ones, and the ways an outfit is granted or taken
 * off. The fixture replaces the level table, and the tests then set level, coins, tickets and
 * clock through StaticVariables and WallClock before they ask ClosetService. That state is shared
 * and saved, so the steps within a test build on one another.
 */
#include "data/DataTest.h"

#include "core/closet/ClosetDataSO.h"
#include "core/closet/ClosetService.h"
#include "data/DataManager.h"

namespace {

using enum TypeCloset;

// Five levels, of which the third and fourth take time and the last needs rank 3. The outfits are
// the packaged ones.
class ClosetServiceTest : public DataTest {
protected:
    ClosetServiceTest() {
        DataManager::SetClothesData({{{.Level = 1, .Price = "999"},
                                      {.Level = 2, .Price = "2000"},
                                      {.Level = 3, .Price = "3000", .UpgradeTime = 20},
                                      {.Level = 4, .Price = "4000", .UpgradeTime = 40},
                                      {.Level = 5, .Price = "5000", .RankDependency = 3}}},
                                    "test");
        // With this on, a quote spans several levels at once, which the target levels in the cases
        // below depend on.
        StaticVariables::SetIsClosetMaxUpgrade(true);
    }
};

} // namespace

TEST_F(ClosetServiceTest, AQuoteTakesAsManyLevelsAsCoinsAndRankAllow) {
    const struct {
        int level;
        int coins;
        int targetLevel;
        int price;
    } cases[] = {
        {0, 99'000, 1, 99},   // The first purchase is one level, at a tenth.
        {1, 0, 2, 2000},      // The next level is quoted whatever the coins.
        {1, 4999, 2, 2000},   // One coin short of a second.
        {1, 5000, 3, 5000},   // Just enough.
        {1, 99'000, 4, 9000}, // The rank stops it.
        {5, 99'000, 0, 0},    // Nothing is left.
    };
    for (const auto& [level, coins, targetLevel, price] : cases) {
        StaticVariables::SetClosetLevel(level);
        StaticVariables::SetCoin(coins);
        const auto quote = ClosetService::GetUpgradeQuote();
        EXPECT_EQ(quote.TargetLevel, targetLevel) << level << " with " << coins;
        EXPECT_EQ(quote.Price, price) << level << " with " << coins;
    }
}

TEST_F(ClosetServiceTest, ATimedUpgradeUnlocksAtOnceAndPaysWhenItEnds) {
    StaticVariables::SetClosetLevel(1);
    StaticVariables::SetCoin(1999);
    EXPECT_FALSE(ClosetService::TryUpgrade());

    StaticVariables::SetCoin(20'000);
    ASSERT_TRUE(ClosetService::TryUpgrade());
    // The purchase goes from level 1 to 4 for 9000, and the coins are taken at the start, not when
    // the timer ends.
    EXPECT_EQ(StaticVariables::Coin(), 11'000);
    EXPECT_TRUE(StaticVariables::IsClosetOutfitNew(Closet_3));
    EXPECT_FALSE(ClosetService::TrySkipTimerWithTicket());

    // The upgrade times of levels 3 and 4 add up to 20 + 40 = 60 seconds. At 59 the timer still
    // runs and the effective level is held at 3; two seconds later it is past its end.
    engine::WallClock::Set(InSeconds(59));
    EXPECT_FALSE(ClosetService::CompleteTimerIfElapsed());
    EXPECT_EQ(ClosetService::GetEffectiveLevel(), 3);

    engine::WallClock::Set(InSeconds(2));
    EXPECT_TRUE(ClosetService::CompleteTimerIfElapsed());
    // A second call finds no timer left, so an upgrade can't be completed twice.
    EXPECT_FALSE(ClosetService::CompleteTimerIfElapsed());
    EXPECT_EQ(ClosetService::GetEffectiveLevel(), 4);
    // The answer is the rank that is needed, not a yes or no.
    EXPECT_EQ(ClosetService::IsRankLocked(), 3);
    EXPECT_FALSE(ClosetService::TryUpgrade());
}

TEST_F(ClosetServiceTest, OutfitsAreGrantedOnlyInTheirOwnWay) {
    StaticVariables::SetTicket(1);
    EXPECT_FALSE(ClosetService::TryUseTicketForOutfit(Closet_21));
    EXPECT_FALSE(ClosetService::TryGrantEventOutfit(Closet_21));
    EXPECT_FALSE(ClosetService::GrantIapOutfit("pack_1"));
    EXPECT_FALSE(ClosetService::IsUnlocked(Closet_21));
    // A refused grant must leave the ticket unspent.
    EXPECT_EQ(StaticVariables::Ticket(), 1);

    // Spaces around the id and mixed case don't keep it from finding its outfit.
    EXPECT_TRUE(ClosetService::GrantIapOutfit(" Outfit_FAIRY "));
    EXPECT_TRUE(ClosetService::IsUnlocked(Closet_21));
}

TEST_F(ClosetServiceTest, ALockedOutfitIsReplacedByTheBestFreeOne) {
    StaticVariables::SetClosetLevel(4);
    // Worn but not unlocked at level 4, so ValidateEquipped has to write another outfit into the
    // save.
    StaticVariables::SetTypeClosetCurrent(Closet_29);
    ClosetService::ValidateEquipped();
    EXPECT_EQ(StaticVariables::TypeClosetCurrent(), Closet_3);
}
