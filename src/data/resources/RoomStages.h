#pragma once

#include "data/save/TypeItemRoom.h"

// The four looks that an item of the current house goes through as its level rises.
class RoomStages final {
public:
    // The last stage is for the item's last level.
    static constexpr int SecondStageLevel = 24;
    static constexpr int ThirdStageLevel = 49;
    static constexpr int LastStage = 3;

    // From 0 to LastStage, or -1 for an item that has not been bought.
    static int GetVisualIndex(TypeItemRoom type, int level);
    // -1 when the house has no such item.
    static int GetMaxItemLevel(TypeItemRoom type);
};
