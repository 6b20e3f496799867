/*
 * Works out what the current house still has to sell and how a skill looks at a given level, from
 * the level tables and the levels kept in the save. The price total, the follower total and the
 * room level on sale all start from UnboughtLevels, and CanBuySkill shares FindNextLevel with the
 * skill level on sale, so they agree on what comes next. The code here only reads the tables and
 * the save. Coins count in CanBuyNextRoom alone; the other answers ignore them.
 */
#include "data/economy/ShopQueries.h"

#include "data/resources/SkillDataSO.h"
#include "data/save/StaticVariables.h"
#include "data/tables/GameTables.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <span>

using engine::BigInteger;
using engine::WallClock;

namespace {

// The save holds the index of the last level bought, negative for none, so the count is one more:
// a saved 1 with five levels means two bought, and the span starts at index 2. The clamp gives an
// empty span, not an out-of-range one, when the save is ahead of the table. The span points into
// the item and must not outlive it.
std::span<const RoomLevelData> UnboughtLevels(const RoomItemData& item) {
    const int saved = StaticVariables::GetItemRoomLevel(static_cast<TypeItemRoom>(item.Index));
    const std::size_t bought = saved < 0 ? 0 : static_cast<std::size_t>(saved) + 1;
    return std::span(item.Levels).subspan(std::min(bought, item.Levels.size()));
}

BigInteger SumUnboughtLevels(std::optional<BigInteger> (RoomLevelData::*amount)() const) {
    BigInteger sum;
    for (const RoomItemData& item : GameTables::GetAllCurrentRoomData()) {
        for (const RoomLevelData& level : UnboughtLevels(item)) {
            // A level without an amount adds 0 instead of spoiling the total.
            sum += (level.*amount)().value_or(0);
        }
    }
    return sum;
}

// The skill's next level, if there is one and this house allows it.
const SkillLevelData* FindNextLevel(const SkillItemData& skill) {
    // Unlike a room level, a saved skill level is a count, so it is also the index of the next
    // level: 0 leads to Levels[0].
    const int bought = StaticVariables::GetSkillLevel(static_cast<TypeSkill>(skill.Index));
    if (bought < 0 || bought >= std::ssize(skill.Levels)) {
        return nullptr;
    }
    const SkillLevelData* next = &skill.Levels[bought];
    return ShopQueries::MeetsSkillLevelHouseCondition(next) ? next : nullptr;
}

const std::vector<SkillLevelData>& LevelsOf(TypeSkill type) {
    return GameTables::GetSkillItemData(static_cast<int>(type)).Levels;
}

} // namespace

bool ShopQueries::CanBuyRoomItem(int index) {
    const RoomItemData* item = GameTables::TryGetCurrentRoomItemData(index);
    if (!item) {
        return false;
    }
    const auto dependency = static_cast<TypeItemRoom>(item->IndexDependency);
    // -1 stands for no dependency, and the save is not asked about it. A saved level of 0 already
    // counts as owned.
    return item->IndexDependency == -1 || StaticVariables::GetItemRoomLevel(dependency) >= 0;
}

BigInteger ShopQueries::GetTotalPriceToMaxCurrentRoom() {
    return SumUnboughtLevels(&RoomLevelData::TryGetPrice);
}

BigInteger ShopQueries::GetRemainingUnupgradedRoomFollowers() {
    return SumUnboughtLevels(&RoomLevelData::TryGetFollower);
}

bool ShopQueries::CanBuyNextRoom() {
    const RoomItemData* gate = GameTables::TryGetNextRoomItemData(GateItemIndex);
    return GameTables::IsNextRoomDataReady() && gate &&
           StaticVariables::IndexCurrentRankFollower() >= gate->IndexDependency &&
           GetTotalPriceToMaxCurrentRoom() <= StaticVariables::Coin();
}

bool ShopQueries::CanBuySkill(int index) {
    return FindNextLevel(GameTables::GetSkillItemData(index)) != nullptr;
}

bool ShopQueries::MeetsSkillLevelHouseCondition(const SkillLevelData* levelData) {
    return !levelData || levelData->Condition <= 0 ||
           static_cast<int>(StaticVariables::HouseTypeCurrent()) >= levelData->Condition;
}

const RoomLevelData* ShopQueries::FindLevelOnSale(const RoomItemData& item) {
    const auto type = static_cast<TypeItemRoom>(item.Index);
    // The saved time is when the upgrade ends, so one in the past no longer blocks the sale.
    const bool isUpgrading = StaticVariables::GetTimeItemRoomUpgrade(type) > WallClock::Now();
    // What the gate item depends on is a rank, which the player had to have to move in.
    const bool isOpen = item.Index == GateItemIndex || CanBuyRoomItem(item.Index);
    const std::span<const RoomLevelData> levels = UnboughtLevels(item);
    return isOpen && !isUpgrading && !levels.empty() ? &levels.front() : nullptr;
}

const SkillLevelData* ShopQueries::FindLevelOnSale(const SkillItemData& skill) {
    const auto type = static_cast<TypeSkill>(skill.Index);
    const bool isUpgrading = StaticVariables::GetTimeSkillUpgrade(type) > WallClock::Now();
    return isUpgrading ? nullptr : FindNextLevel(skill);
}

int ShopQueries::GetSkillIconVisualIndex(TypeSkill type, int forLevel) {
    // With four visuals the fifth boundary still shows index 3, and a skill with no visuals gets
    // 0.
    const int lastVisual = std::max(SkillDataSO::GetVisualCount(type) - 1, 0);
    return std::min(lastVisual, CountSkillRoomBoundaries(LevelsOf(type), forLevel).count);
}

int ShopQueries::GetSkillFrameTier(TypeSkill type, int forLevel) {
    const std::vector<SkillLevelData>& levels = LevelsOf(type);
    const int owned = std::min(forLevel, static_cast<int>(levels.size()));
    int timedLevels = 0;
    // Only owned levels after the last boundary count, so the tier drops to 0 at each boundary.
    // With the last boundary at 3 and five levels owned, indexes 3 and 4 are looked at.
    for (int index = CountSkillRoomBoundaries(levels, forLevel).lastBoundary; index < owned;
         ++index) {
        timedLevels += levels[index].UpgradeTime > 0 ? 1 : 0;
    }
    return std::min(timedLevels, SkillFrameTierMax);
}

SkillRoomBoundaries ShopQueries::CountSkillRoomBoundaries(const std::vector<SkillLevelData>& levels,
                                                          int ownedLevel) {
    const int levelCount = static_cast<int>(levels.size());
    SkillRoomBoundaries boundaries;
    for (int position = 1; position <= std::min(ownedLevel, levelCount); ++position) {
        // Here levels[position] is the next level after owning that many. Conditions 0, 0, 2, 0
        // give one boundary at 2 when two are owned, and a second at 4 when all are. The end test
        // must come first, as it keeps the index inside the list.
        if (position == levelCount || levels[position].Condition >= 1) {
            ++boundaries.count;
            boundaries.lastBoundary = position;
        }
    }
    return boundaries;
}
