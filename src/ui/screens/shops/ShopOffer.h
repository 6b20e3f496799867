#pragma once

#include "data/tables/TableRecords.h"

#include <optional>

// What one press of a row's buy button would buy: one level, or a run of them.
struct ShopOffer {
    int levelCount = 0;
    // After any discount. None when the table's price is not a number: that is not for sale.
    std::optional<engine::BigInteger> price = engine::BigInteger();
    engine::BigInteger listPrice;
    // Those of the last level, in basis points.
    int tapRate = 0;
    int passRate = 0;
    float upgradeTime = 0.0f;

    bool IsCoveredBy(const engine::BigInteger& coins) const { return price && *price <= coins; }

    // This offer with one more level at its end.
    ShopOffer With(const RoomLevelData& next) const;
    ShopOffer With(const SkillLevelData& next) const;

    // As many levels as the coins cover, as far as the item's next look, and never fewer than one.
    // An item that is not owned yet is bought alone, and at its list price.
    static ShopOffer RoomRun(const RoomItemData& item, int level, const engine::BigInteger& coins);
    // As many levels as the coins cover and the house allows, up to and including a timed one.
    static ShopOffer SkillRun(const SkillItemData& skill, int level,
                              const engine::BigInteger& coins);
};

// The stretch of levels that a row's bar shows.
struct LevelSpan {
    int first = 0;
    int last = 0;

    // From the level that gave the item its look to the one that gives it the next.
    static LevelSpan OfRoomStage(const RoomItemData& item, int level);
    // From just after one timed level to the next.
    static LevelSpan BetweenTimers(const SkillItemData& skill, int level);
};
