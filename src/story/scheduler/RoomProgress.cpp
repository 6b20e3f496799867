/*
 * Turns saved levels and enum values into the numbers the triggers use, and decides from them
 * whether a chapter is due.
 */
#include "story/scheduler/RoomProgress.h"

#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "story/data/StoryTriggerSpec.h"

#include <algorithm>

int RoomProgress::HouseTypeToRoomIndex(HouseType houseType) {
    const bool isHouse = houseType >= HouseType::House1 && houseType <= HouseType::House6;
    return isHouse ? static_cast<int>(houseType) + 1 : 0;
}

TypeItemRoom RoomProgress::SheetItemNumberToType(int itemNumber) {
    constexpr int LastItemNumber = static_cast<int>(TypeItemRoom::Item10) + 1;
    return static_cast<TypeItemRoom>(std::clamp(itemNumber, 1, LastItemNumber) - 1);
}

int RoomProgress::GetDisplayItemRoomLevel(TypeItemRoom itemType) {
    // A stored level of -1 becomes 0, not owned; a stored 0 becomes level 1.
    return std::max(StaticVariables::GetItemRoomLevel(itemType) + 1, 0);
}

std::optional<int> RoomProgress::TryGetMinHouseDisplayItemLevel() {
    std::optional<int> lowest;
    for (const RoomItemData& item : DataManager::GetAllCurrentRoomData()) {
        const auto itemType = static_cast<TypeItemRoom>(item.Index);
        if (itemType == TypeItemRoom::Item11) {
            continue;
        }
        const int level = GetDisplayItemRoomLevel(itemType);
        // One item that is not owned ends the search, so a half-furnished room meets no threshold.
        if (level == 0) {
            return std::nullopt;
        }
        lowest = std::min(level, lowest.value_or(level));
    }
    return lowest;
}

bool RoomProgress::IsChapterDue(const StoryTriggerSpec& trigger) const {
    // A trigger without a room applies to the current one.
    const int room = trigger.RoomIndex > 0 ? trigger.RoomIndex : currentRoom;
    const auto hasReached = [&](std::optional<int> level) {
        // With room 2 and threshold 3, a player in room 3 passes at any level, one in room 2 needs
        // level 3, and one in room 1 fails.
        return room < currentRoom || (room == currentRoom && level && *level >= trigger.Threshold);
    };
    switch (trigger.Kind) {
    case StoryTriggerKind::Item1Level:
    case StoryTriggerKind::ItemLevel:
        return hasReached(GetDisplayItemRoomLevel(SheetItemNumberToType(trigger.ItemNumber)));
    case StoryTriggerKind::ItemHouseLevel:
        return hasReached(minLevel);
    case StoryTriggerKind::UnlockRoom:
        // The room must be named here: the fallback to the current room would make the comparison
        // true at once.
        return trigger.RoomIndex >= 1 && (room == enteredRoom || currentRoom >= room);
    case StoryTriggerKind::Follower:
        return StaticVariables::Follower() >= trigger.Threshold;
    default:
        return false;
    }
}
