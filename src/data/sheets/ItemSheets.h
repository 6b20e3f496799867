#pragma once

#include "data/sheets/SheetLine.h"
#include "data/tables/TableRecords.h"

// The sheets that list items, each followed by its levels. A row with a number starts an item.
// Columns are found by their headers, so they may be moved; without a header row they are in order.

struct ItemColumnIndexes {
    int No = 0;
    int Item = 1;
    int Level = 2;
    int Price = 3;
    int Follower = 4;
    int TapRate = 5;
    int PassRate = 6;
    int Time = 7;
    // For a skill, the level's condition.
    int ItemDependency = 8;
};

// Builds a house's table. An item that depends on itself, or on none of the others, empties it.
class RoomParseState final {
public:
    using Table = RoomData;

    explicit RoomParseState(const SheetRows& rows);

    void ProcessRow(const SheetLine& line);
    RoomData Finalize();

private:
    bool IsRoomHeaderRow(const SheetLine& line) const;
    RoomItemData* StartItem(const SheetLine& line);

    RoomData _data;
    ItemColumnIndexes _columns;
    RoomItemData* _currentItem = nullptr;
};

// Builds the skill table. A number that comes again goes on with the same skill.
class SkillParseState final {
public:
    using Table = SkillData;

    explicit SkillParseState(const SheetRows& rows);

    void ProcessRow(const SheetLine& line);
    SkillData Finalize();

private:
    bool IsSkillHeaderRow(const SheetLine& line) const;
    SkillItemData* StartItem(const SheetLine& line);

    SkillData _data;
    ItemColumnIndexes _columns;
    SkillItemData* _currentItem = nullptr;
};
