#pragma once

#include "data/save/TypeItemRoom.h"
#include "engine/assets/Sprite.h"
#include "engine/values/Fields.h"

#include <vector>

struct ItemLevelInfo {
    engine::Sprite Icon;

    ENGINE_FIELDS(Icon)
};

// One item's icons, by stage.
struct RoomItemInfo {
    TypeItemRoom Type = TypeItemRoom::Item1;
    std::vector<ItemLevelInfo> LevelInfos;

    ENGINE_FIELDS(Type, LevelInfos)
};

// The shop icons of one house.
struct RoomDataSO {
    std::vector<RoomItemInfo> RoomItemInfos;

    // The icon of that level's stage, or of the nearest earlier stage that has one.
    engine::Sprite GetIconRoomItem(TypeItemRoom type, int level) const;

    ENGINE_FIELDS(RoomItemInfos)
};
