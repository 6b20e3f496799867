#pragma once

#include "data/save/TypeSkill.h"
#include "data/tables/TableRecords.h"

#include <optional>
#include <string_view>

// Where a skill's levels change their look: before one that needs a later house, and at the end.
struct SkillRoomBoundaries {
    int count = 0;
    int lastBoundary = 0;
};

// What things cost and whether they can be bought.
class ShopQueries {
public:
    static constexpr int SkillFrameTierMax = 2;

    // These ask the game's price-cut gift, and so are defined in core/economy.
    static engine::BigInteger GetDiscountedPrice(const engine::BigInteger& price);
    // An empty price is 0. One that is not a whole number is none: that level is not for sale.
    static std::optional<engine::BigInteger> GetDiscountedPrice(std::string_view rawPrice);
    // Whether the coins would buy some level right now.
    static bool CanBuyItemRoom();
    static bool CanBuyAnySkill();

    // Whether the item that this one depends on is owned.
    static bool CanBuyRoomItem(int index);
    // The list prices, and the followers, of every level not yet bought in this house.
    static engine::BigInteger GetTotalPriceToMaxCurrentRoom();
    static engine::BigInteger GetRemainingUnupgradedRoomFollowers();
    // The next house costs the rest of this one, and asks for a rank.
    static bool CanBuyNextRoom();

    // Whether the skill has a next level that this house allows, whatever the coins and timers.
    static bool CanBuySkill(int index);
    static bool MeetsSkillLevelHouseCondition(const SkillLevelData* levelData);

    // How a skill looks at a level.
    static int GetSkillIconVisualIndex(TypeSkill type, int forLevel);
    static int GetSkillFrameTier(TypeSkill type, int forLevel);
    static SkillRoomBoundaries CountSkillRoomBoundaries(const std::vector<SkillLevelData>& levels,
                                                        int ownedLevel);

private:
    // The level that could be bought now if there were coins enough, if any.
    static const RoomLevelData* FindLevelOnSale(const RoomItemData& item);
    static const SkillLevelData* FindLevelOnSale(const SkillItemData& skill);
};
