/*
 * Works out the base income and the rate multipliers from saved levels, the game's tables and the
 * remote tuning. The levels first pass through EffectiveRoomLevel or EffectiveSkillLevel, which
 * take off an upgrade still under way, and the sums then read the record that is left. Items of
 * the current house are added up here, while the shares of completed houses come as totals from
 * StaticVariables. The completion queries apply the same income formula to the highest records of
 * a house.
 */
#include "data/economy/IncomeQueries.h"

#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "data/tables/GameTables.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <cmath>

using engine::DateTime;
using engine::Decimal;
using engine::WallClock;
using ZORTool::UserDataRoom;

namespace {

// The loops below read the clock once, as it asks the time zone each time.
int EffectiveRoomLevel(TypeItemRoom type, DateTime now) {
    const int level = StaticVariables::GetItemRoomLevel(type);
    const bool isUpgrading = StaticVariables::GetTimeItemRoomUpgrade(type) > now;
    // While upgrading, level 3 counts as 2, and both 0 and -1 count as -1. Otherwise the saved
    // level is passed on unchanged.
    return isUpgrading ? std::max(level, 0) - 1 : level;
}

// Turns a count of bought levels into a record's number. Three bought levels give record 2, or
// record 1 during an upgrade, and none give -1.
int EffectiveSkillLevel(TypeSkill type, DateTime now) {
    const int bought = std::max(StaticVariables::GetSkillLevel(type), 0);
    const bool isUpgrading = StaticVariables::GetTimeSkillUpgrade(type) > now;
    return std::max(isUpgrading ? bought - 1 : bought, 0) - 1;
}

// `level` is a record's number, counted from 0.
Decimal AddItemIncome(Decimal total, int level) {
    // The income formula counts from 1, so record 0 becomes level 1. The cap keeps the addition
    // from overflowing at the largest int.
    const float income = IncomeQueries::GetItemProductIncome(std::min(level, INT32_MAX - 1) + 1);
    return Decimal::SaturatingAdd(total, Decimal::SaturatingFrom(income));
}

// The member pointer picks which rate is summed, so passes and taps share one loop.
float SumRoomRates(int RoomLevelData::*rate) {
    float sum = 0;
    const DateTime now = WallClock::Now();
    for (const UserDataRoom& item : StaticVariables::GetAllItemRoomLevel()) {
        const int level = EffectiveRoomLevel(item.Type, now);
        const RoomLevelData& data =
            GameTables::GetCurrentRoomLevelData(static_cast<int>(item.Type), level);
        sum += static_cast<float>(data.*rate);
    }
    return sum;
}

float SumSkillRates(int SkillLevelData::*rate) {
    float sum = 0;
    const DateTime now = WallClock::Now();
    for (const SkillItemData& skill : GameTables::GetAllSkillData()) {
        const int level = EffectiveSkillLevel(static_cast<TypeSkill>(skill.Index), now);
        // A skill that is not bought, or whose first level is still under way, has no record to
        // read.
        if (level >= 0) {
            sum += static_cast<float>(GameTables::GetSkillLevelData(skill.Index, level).*rate);
        }
    }
    return sum;
}

// A sum of 0 gives 1 and so changes nothing, and a sum equal to BasisPoints doubles the income.
float MultiplierOf(float basisPoints) {
    return basisPoints / BasisPoints + 1;
}

} // namespace

Decimal IncomeQueries::GetTotalProductIncome() {
    return Decimal::SaturatingAdd(StaticVariables::TotalCompletedRoomProductIncome(),
                                  GetCurrentRoomProductIncome());
}

Decimal IncomeQueries::GetCurrentRoomProductIncome() {
    Decimal total;
    const DateTime now = WallClock::Now();
    for (const UserDataRoom& item : StaticVariables::GetAllItemRoomLevel()) {
        total = AddItemIncome(total, EffectiveRoomLevel(item.Type, now));
    }
    return total;
}

float IncomeQueries::GetItemProductIncome(int currentLevel) {
    const RemoteConfig* tuning = RemoteConfig::Instance();
    // Until the tuning exists, each item adds nothing.
    if (!tuning) {
        return 0;
    }
    const auto level = static_cast<float>(currentLevel);
    // The level is a float, so the power grows smoothly instead of in steps: level 30 gives an
    // exponent of 1.2, and level 50 gives 2.
    const float power = std::pow(tuning->KeyLevelMulti, level / KeyLevelInterval);
    // At level 1 the growth term is zero, which leaves BaseIncome alone.
    return tuning->BaseIncome + tuning->GrowthIncome * (level - 1) * power;
}

float IncomeQueries::TotalPassRate() {
    // Rates are added before they become a multiplier, so they do not compound: 500 from rooms and
    // 300 from skills count as 800 basis points.
    return MultiplierOf(SumRoomRates(&RoomLevelData::PassRate) + StaticVariables::SumPassRoom() +
                        TotalSkillPassRate());
}

float IncomeQueries::TotalTapRate() {
    return MultiplierOf(SumRoomRates(&RoomLevelData::TapRate) + StaticVariables::SumTapRoom() +
                        TotalSkillTapRate());
}

float IncomeQueries::TotalSkillPassRate() {
    return SumSkillRates(&SkillLevelData::PassRate);
}

float IncomeQueries::TotalSkillTapRate() {
    return SumSkillRates(&SkillLevelData::TapRate);
}

int IncomeQueries::GetClosetStatRate(int level) {
    const ClothesLevelData* data =
        GameTables::GetClosetLevelData(std::min(level, GameTables::GetClosetMaxLevel()));
    return data ? data->StatRate : BasisPoints;
}

int IncomeQueries::GetEffectiveRoomLevel(TypeItemRoom type) {
    return EffectiveRoomLevel(type, WallClock::Now());
}

int IncomeQueries::GetEffectiveSkillDataLevel(TypeSkill type) {
    return EffectiveSkillLevel(type, WallClock::Now());
}

std::optional<RoomCompletionEconomy>
IncomeQueries::TryGetRoomCompletionEconomy(HouseType houseType) {
    const RoomData* table = GameTables::TryGetLoadedRoomData(houseType);
    return table ? TryCalculateRoomCompletionEconomy(*table) : std::nullopt;
}

std::optional<RoomCompletionEconomy>
IncomeQueries::TryCalculateRoomCompletionEconomy(const RoomData& table) {
    if (table.Items.empty()) {
        return std::nullopt;
    }
    RoomCompletionEconomy economy;
    for (const RoomItemData& item : table.Items) {
        // Chosen by the Level field, so the records may be in any order. An item without records
        // adds nothing.
        const auto highest = std::ranges::max_element(item.Levels, {}, &RoomLevelData::Level);
        if (highest != item.Levels.end()) {
            // Level counts from 0 here, so a highest record of 9 earns the income of level 10.
            economy.productIncome = AddItemIncome(economy.productIncome, highest->Level);
            economy.passRate += static_cast<float>(highest->PassRate);
            economy.tapRate += static_cast<float>(highest->TapRate);
        }
    }
    return economy;
}
