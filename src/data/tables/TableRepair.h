#pragma once

#include "data/tables/TableRecords.h"

// Numbers the levels 1 to N in order, and gives each a positive stat rate.
void NormalizeClothesData(ClothesData& table);
// Sort the items by index, and each item's levels by number.
void NormalizeRoomData(RoomData& table);
void NormalizeSkillData(SkillData& table);
// A blank reward becomes 0.
void NormalizeRankFollowerData(RankFollowerData& table);

// The strict check that a house's table must pass before the player can move in.
bool HasValidRoomData(const RoomData& table);
// Whether the item depends on nothing, or on another item of the table. A gate item always passes.
bool HasValidDependency(const RoomItemData& item, const RoomData& table);
