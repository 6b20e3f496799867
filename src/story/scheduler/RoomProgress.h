#pragma once

#include "data/save/TypeItemRoom.h"
#include "foundation/content/HouseType.h"

#include <optional>

struct StoryTriggerSpec;

// How far the player has come, counted as the triggers count: rooms, items and levels from 1.
struct RoomProgress {
    // 0 for a value that is no house.
    static int HouseTypeToRoomIndex(HouseType houseType);
    static int HouseTypeToUnlockRoomIndex(HouseType houseType) {
        return HouseTypeToRoomIndex(houseType);
    }
    // A number out of range reads as the nearest item.
    static TypeItemRoom SheetItemNumberToType(int itemNumber);
    // 0 for an item that is not owned.
    static int GetDisplayItemRoomLevel(TypeItemRoom itemType);
    // Over the current room's furniture; none until all of it is owned.
    static std::optional<int> TryGetMinHouseDisplayItemLevel();

    // Whatever an earlier room asked for counts as done.
    bool IsChapterDue(const StoryTriggerSpec& trigger) const;

    int currentRoom = 0;
    std::optional<int> minLevel{};
    // The room that is being entered at this moment, or 0.
    int enteredRoom = 0;
};
