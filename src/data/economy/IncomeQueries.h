#pragma once

#include "data/save/TypeItemRoom.h"
#include "data/save/TypeSkill.h"
#include "data/tables/TableRecords.h"
#include "engine/values/Decimal.h"
#include "foundation/content/HouseType.h"

#include <optional>

// What a completed house adds to the income for good. The rates are basis points.
struct RoomCompletionEconomy {
    engine::Decimal productIncome;
    float passRate = 0;
    float tapRate = 0;
};

// What the idol earns. Nothing is cached, so a deadline that passes shows in the next call. An
// income is never below MinGPS, and stops at the largest decimal.
class IncomeQueries {
public:
    static constexpr engine::Decimal MinGPS = engine::Decimal::Scaled(1, 4);
    // The levels over which an item's growth gains one factor of KeyLevelMulti.
    static constexpr int KeyLevelInterval = 25;

    // These ask the game's boosters, gifts and closet, and so are defined in core/economy.
    // Coins a second and coins a tap, with every multiplier:
    static engine::Decimal GetPassGps();
    static engine::Decimal GetTapGps();
    // Without boosters and gifts, and the tap without TapMultiplier too; rewards scale by these:
    static engine::Decimal GetPassGPSClean();
    static engine::Decimal GetSubStoryPassiveGps();
    static engine::Decimal GetTapGPSClean();
    // As they would be at another closet level:
    static engine::Decimal GetPassGpsAtClosetLevel(int closetLevel);
    static engine::Decimal GetTapGpsAtClosetLevel(int closetLevel);
    // Rank times closet, and times the boosters when asked:
    static engine::Decimal GetGlobalIncomeBoost(bool includeTemporaryMultipliers);
    static engine::Decimal GetGiftPassiveMultiplier();
    static engine::Decimal GetGiftTapMultiplier();

    // The base that the multipliers act on. An item's level counts from 1 here.
    static engine::Decimal GetTotalProductIncome();
    static engine::Decimal GetCurrentRoomProductIncome();
    static float GetItemProductIncome(int currentLevel);

    // The multipliers from all houses and skills together.
    static float TotalPassRate();
    static float TotalTapRate();
    // In basis points.
    static float TotalSkillPassRate();
    static float TotalSkillTapRate();
    static int GetClosetStatRate(int level);

    // The level record that counts, or -1. One that is still being upgraded to does not.
    static int GetEffectiveRoomLevel(TypeItemRoom type);
    static int GetEffectiveSkillDataLevel(TypeSkill type);

    // None when the house's table is not loaded, or has no items.
    static std::optional<RoomCompletionEconomy> TryGetRoomCompletionEconomy(HouseType houseType);
    static std::optional<RoomCompletionEconomy>
    TryCalculateRoomCompletionEconomy(const RoomData& table);
};
