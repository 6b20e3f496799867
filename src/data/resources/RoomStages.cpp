/*
 * Turns an item's level into one of four looks, from two fixed thresholds and the length of the
 * current house's level table.
 */
#include "data/resources/RoomStages.h"

#include "data/tables/GameTables.h"

int RoomStages::GetVisualIndex(TypeItemRoom type, int level) {
    if (level < 0) {
        return -1;
    }
    const int lastLevel = GetMaxItemLevel(type);
    // Tested before the thresholds, so short items still end on the last look: with 11 levels,
    // level 10 gives 3. An item without levels has lastLevel -1 and skips this.
    if (lastLevel >= 0 && level >= lastLevel) {
        return LastStage;
    }
    if (level >= ThirdStageLevel) {
        return 2;
    }
    return level >= SecondStageLevel ? 1 : 0;
}

int RoomStages::GetMaxItemLevel(TypeItemRoom type) {
    const RoomItemData& item = GameTables::GetCurrentRoomItemData(static_cast<int>(type));
    return static_cast<int>(item.Levels.size()) - 1;
}
