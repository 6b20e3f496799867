/*
 * Turns room and skill sheets into items with their levels. The constructor settles the columns,
 * then ProcessRow works with a current item: a row with a number sets it, and that row and the
 * ones below it without a number each add one level to it. A row that can't start an item clears
 * the current item, so the levels beneath it are not added to the item before. Finalize drops
 * items left without levels and moves the table out, so it has to come last and only once.
 */
#include "data/sheets/ItemSheets.h"

#include "data/tables/TableRepair.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace {

// The first row that holds all nine headers decides, so titles or notes may stand above it. If no
// row has them all, even when only one is missing, the default order 0 to 8 is used for every
// column.
ItemColumnIndexes FindColumns(const SheetRows& rows, SheetLine::Names itemNames,
                              SheetLine::Names dependencyNames) {
    for (const SheetRow& row : rows) {
        const SheetLine line(row);
        bool hasAll = true;
        const auto find = [&](SheetLine::Names names) {
            // After the first missing header the others are not searched for, since the row can't
            // qualify any more.
            const int column = hasAll ? line.FindHeader(names) : SheetLine::NoColumn;
            hasAll = column != SheetLine::NoColumn;
            return column;
        };
        const ItemColumnIndexes columns{.No = find({"no"}),
                                        .Item = find(itemNames),
                                        .Level = find({"level"}),
                                        .Price = find({"price"}),
                                        .Follower = find({"follower"}),
                                        .TapRate = find({"tap rate"}),
                                        .PassRate = find({"pass rate"}),
                                        .Time = find({"time"}),
                                        .ItemDependency = find(dependencyNames)};
        if (hasAll) {
            return columns;
        }
    }
    return {};
}

ItemColumnIndexes GetRoomColumnIndexes(const SheetRows& rows) {
    return FindColumns(rows, {"item"}, {"item dependency"});
}

ItemColumnIndexes GetSkillColumnIndexes(const SheetRows& rows) {
    return FindColumns(rows, {"name", "item"}, {"condition", "item dependency"});
}

// What a room level and a skill level share. A blank Follower keeps the record's default, if any.
template <class LevelData>
std::optional<LevelData> ReadLevel(const SheetLine& line, const ItemColumnIndexes& columns,
                                   std::string_view kind) {
    const auto skip = [&](std::string_view cells) {
        line.Warn(fmt::format("Skipped {} row because {} is invalid.", kind, cells));
        return std::nullopt;
    };

    const auto level = line.Int(columns.Level, 1);
    if (!level) {
        return skip("Level");
    }
    const auto price = line.Amount(columns.Price);
    const auto follower =
        line.IsBlank(columns.Follower) ? LevelData().Follower : line.Amount(columns.Follower);
    const auto tapRate = line.Rate(columns.TapRate);
    const auto passRate = line.Rate(columns.PassRate);
    // A blank Follower passes only if the record type has a default that isn't empty; otherwise
    // the row is skipped like one with an unreadable amount.
    if (!price || !follower || follower->empty() || !tapRate || !passRate) {
        return skip("Price, Follower, Tap Rate, or Pass Rate");
    }
    const auto time = line.Seconds(columns.Time);
    if (!time) {
        return skip("Time");
    }
    // Sheets count levels from 1 and records from 0, so level 1 is stored as 0. AddLevel adds the
    // 1 back for its warning.
    return LevelData{.Level = *level - 1,
                     .Price = *price,
                     .Follower = *follower,
                     .TapRate = *tapRate,
                     .PassRate = *passRate,
                     .UpgradeTime = *time};
}

template <class Item, class LevelData>
void AddLevel(Item& item, LevelData level, const SheetLine& line, std::string_view kind,
              std::string_view itemKind) {
    // The first row for a level wins, and a later one is reported and left out.
    if (std::ranges::count(item.Levels, level.Level, &LevelData::Level) > 0) {
        line.Warn(fmt::format("Skipped {} row because level {} is duplicated for {} No. {}.", kind,
                              level.Level + 1, itemKind, item.Index));
    } else {
        item.Levels.push_back(std::move(level));
    }
}

// The pointer leads into the vector, so it holds only until the next item is added. Null when no
// item has the number.
template <class Item>
Item* FindItem(std::vector<Item>& items, int index) {
    const auto found = std::ranges::find(items, index, &Item::Index);
    return found != items.end() ? &*found : nullptr;
}

// An item is added before its first level is read, so it stays empty if all of its level rows are
// turned down.
void DropItemsWithoutLevels(auto& items) {
    std::erase_if(items, [](const auto& item) { return item.Levels.empty(); });
}

} // namespace

RoomParseState::RoomParseState(const SheetRows& rows) : _columns(GetRoomColumnIndexes(rows)) {}

void RoomParseState::ProcessRow(const SheetLine& line) {
    if (line.IsEmpty() || IsRoomHeaderRow(line)) {
        return;
    }
    // There is no return after this step, because the row that starts an item also carries its
    // first level.
    if (!line.IsBlank(_columns.No)) {
        _currentItem = StartItem(line);
    }
    if (!_currentItem) {
        return;
    }
    if (const auto level = ReadLevel<RoomLevelData>(line, _columns, "room")) {
        AddLevel(*_currentItem, *level, line, "room", "item");
    }
}

RoomData RoomParseState::Finalize() {
    // Goes before the dependency check, so that an item depending on one without levels is found
    // invalid too.
    DropItemsWithoutLevels(_data.Items);
    NormalizeRoomData(_data);

    bool isValid = true;
    for (const RoomItemData& item : _data.Items) {
        if (!HasValidDependency(item, _data)) {
            engine::Log::Warning(
                "Room data is invalid because item No. {} depends on invalid item index {}.",
                item.Index, item.IndexDependency);
            // The loop goes on after a failure so that one run reports all the bad items.
            isValid = false;
        }
    }
    return isValid ? std::move(_data) : RoomData();
}

// All nine headers are needed, the same as in FindColumns. When that fell back to the default
// order, no row counts as a header here.
bool RoomParseState::IsRoomHeaderRow(const SheetLine& line) const {
    return line.IsHeader(_columns.No, {"no"}) && line.IsHeader(_columns.Item, {"item"}) &&
           line.IsHeader(_columns.Level, {"level"}) && line.IsHeader(_columns.Price, {"price"}) &&
           line.IsHeader(_columns.Follower, {"follower"}) &&
           line.IsHeader(_columns.TapRate, {"tap rate"}) &&
           line.IsHeader(_columns.PassRate, {"pass rate"}) &&
           line.IsHeader(_columns.Time, {"time"}) &&
           line.IsHeader(_columns.ItemDependency, {"item dependency"});
}

RoomItemData* RoomParseState::StartItem(const SheetLine& line) {
    const auto index = line.Int(_columns.No, 0);
    // A blank dependency is read as -1, which is also the lowest number accepted.
    const auto dependency = line.Int(_columns.ItemDependency, -1, -1);
    if (!index) {
        line.Warn("Skipped room row because No. is invalid.");
    } else if (line.IsBlank(_columns.Item)) {
        line.Warn("Skipped room row because Item is empty.");
    } else if (!dependency) {
        line.Warn("Skipped room row because Item Dependency is invalid.");
    } else if (FindItem(_data.Items, *index)) {
        // Unlike a skill, a room item can't be continued by repeating its number: null is
        // returned, and the rows below are ignored until another item starts.
        line.Warn(fmt::format("Skipped room row because item No. {} is duplicated.", *index));
    } else {
        _data.Items.push_back(
            {.Index = *index, .Name = line.Text(_columns.Item), .IndexDependency = *dependency});
        // Adding an item may move the others in memory, but ProcessRow replaces its old pointer
        // with this one at once.
        return &_data.Items.back();
    }
    return nullptr;
}

SkillParseState::SkillParseState(const SheetRows& rows) : _columns(GetSkillColumnIndexes(rows)) {}

void SkillParseState::ProcessRow(const SheetLine& line) {
    if (line.IsEmpty() || IsSkillHeaderRow(line)) {
        return;
    }
    if (!line.IsBlank(_columns.No)) {
        _currentItem = StartItem(line);
    }
    auto level = _currentItem ? ReadLevel<SkillLevelData>(line, _columns, "skill") : std::nullopt;
    if (!level) {
        return;
    }
    // A blank condition is 0, and a negative one costs the skill this level.
    if (const auto condition = line.Int(_columns.ItemDependency, 0, 0)) {
        level->Condition = *condition;
        AddLevel(*_currentItem, *level, line, "skill", "skill");
    } else {
        line.Warn("Skipped skill row because Condition is invalid.");
    }
}

SkillData SkillParseState::Finalize() {
    DropItemsWithoutLevels(_data.Items);
    NormalizeSkillData(_data);
    return std::move(_data);
}

// Four headers are enough here, so a header row that lacks some other column, and so left the
// default order in use, is still passed over if these four are in place.
bool SkillParseState::IsSkillHeaderRow(const SheetLine& line) const {
    return line.IsHeader(_columns.No, {"no"}) && line.IsHeader(_columns.Item, {"name", "item"}) &&
           line.IsHeader(_columns.Level, {"level"}) && line.IsHeader(_columns.Price, {"price"});
}

SkillItemData* SkillParseState::StartItem(const SheetLine& line) {
    const auto index = line.Int(_columns.No, 0);
    if (!index) {
        line.Warn("Skipped skill row because No. is invalid.");
        return nullptr;
    }
    if (line.IsBlank(_columns.Item)) {
        line.Warn("Skipped skill row because Name is empty.");
        return nullptr;
    }
    // A repeated number keeps the name from its first row, though the check above wants a name
    // each time.
    if (!FindItem(_data.Items, *index)) {
        _data.Items.push_back({.Index = *index, .Name = line.Text(_columns.Item)});
    }
    // Searched for after the insertion, which may have moved the items.
    return FindItem(_data.Items, *index);
}
