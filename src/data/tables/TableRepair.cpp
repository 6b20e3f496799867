#include "data/tables/TableRepair.h"

#include "engine/log/Log.h"
#include "engine/values/Text.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

void SortItems(auto& items) {
    for (auto& item : items) {
        std::ranges::stable_sort(item.Levels, {}, [](const auto& level) { return level.Level; });
    }
    std::ranges::stable_sort(items, {}, [](const auto& item) { return item.Index; });
}

bool AreDistinct(const auto& records, auto number) {
    std::set<int> seen;
    return std::ranges::all_of(
        records, [&](const auto& record) { return seen.insert(record.*number).second; });
}

bool IsValidLevel(const RoomLevelData& level) {
    return level.Level >= 0 && level.TryGetPrice().value_or(-1) >= 0 &&
           level.TryGetFollower().value_or(-1) >= 0 && level.TapRate >= 0 && level.PassRate >= 0 &&
           std::isfinite(level.UpgradeTime) && level.UpgradeTime >= 0;
}

bool IsValidItem(const RoomItemData& item) {
    return item.Index >= 0 && !engine::IsBlank(item.Name) && item.IndexDependency >= -1 &&
           !item.Levels.empty() && AreDistinct(item.Levels, &RoomLevelData::Level) &&
           std::ranges::all_of(item.Levels, IsValidLevel);
}

} // namespace

void NormalizeClothesData(ClothesData& table) {
    std::ranges::stable_sort(table.Levels, {}, &ClothesLevelData::Level);
    int position = 0;
    for (ClothesLevelData& level : table.Levels) {
        if (level.Level != ++position) {
            engine::Log::Warning("[Closet] Level {} re-indexed to {} (data not contiguous).",
                                 level.Level, position);
            level.Level = position;
        }
        if (level.StatRate <= 0) {
            level.StatRate = BasisPoints;
        }
    }
}

void NormalizeRoomData(RoomData& table) {
    SortItems(table.Items);
}

void NormalizeSkillData(SkillData& table) {
    SortItems(table.Items);
}

void NormalizeRankFollowerData(RankFollowerData& table) {
    for (RankFollowerItemData& rank : table.Items) {
        if (engine::IsBlank(rank.Reward)) {
            rank.Reward = std::string("0");
        }
    }
}

bool HasValidRoomData(const RoomData& table) {
    return !table.Items.empty() && !table.hasMissingEntries &&
           AreDistinct(table.Items, &RoomItemData::Index) &&
           std::ranges::all_of(table.Items, [&](const RoomItemData& item) {
               return IsValidItem(item) && HasValidDependency(item, table);
           });
}

bool HasValidDependency(const RoomItemData& item, const RoomData& table) {
    if (item.IndexDependency == -1 || item.Index == GateItemIndex) {
        return true;
    }
    return item.IndexDependency != item.Index &&
           std::ranges::count(table.Items, item.IndexDependency, &RoomItemData::Index) > 0;
}
