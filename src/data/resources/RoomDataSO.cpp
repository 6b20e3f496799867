/*
 * Looks up the item's record by type, turns the level into a stage and picks that stage's icon; an
 * item without a record gives an empty sprite.
 */
#include "data/resources/RoomDataSO.h"

#include "data/resources/NearestIcon.h"
#include "data/resources/RoomStages.h"

engine::Sprite RoomDataSO::GetIconRoomItem(TypeItemRoom type, int level) const {
    const auto item = std::ranges::find(RoomItemInfos, type, &RoomItemInfo::Type);
    if (item == RoomItemInfos.end()) {
        return {};
    }
    return NearestIcon(item->LevelInfos, RoomStages::GetVisualIndex(type, level),
                       &ItemLevelInfo::Icon);
}
