/*
 * Installs the game's data tables and answers lookups in them. A setter for rooms, skills or ranks
 * repairs the table, moves it to an address that lasts, rebuilds the lookup from there and then
 * sets the ready flag. That order matters, as the lookups hold pointers into the table. The closet
 * is read by position and needs no lookup, and the chat tables are handed on to ChatPicks. The
 * next house's room is loaded beside the current one and later promoted to its place.
 */
#include "data/tables/GameTables.h"

#include "data/save/StaticVariables.h"
#include "data/tables/ChatPicks.h"
#include "data/tables/TableRepair.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <vector>

using engine::EnumName;
using engine::Log;

namespace {

template <class Record>
using ByNumber = std::map<int, const Record*>;

// Items by index, and their levels by number.
template <class Item, class Level>
struct ItemLookup {
    // Points into the records of a kept table, so a lookup must be rebuilt whenever its table is
    // replaced.
    ByNumber<Item> itemsByIndex;
    std::map<int, ByNumber<Level>> levelsByIndex;
};

using RoomLookup = ItemLookup<RoomItemData, RoomLevelData>;
using SkillLookup = ItemLookup<SkillItemData, SkillLevelData>;

// Gives a table an address that holds for the rest of the run, as screens keep its records.
template <class Table>
const Table* KeepForTheRun(Table table) {
    // One store for each table type. A deque leaves its elements in place when it grows at the
    // end, where a vector would move them and break the pointers given out. Nothing is removed, so
    // each installation adds to the memory in use.
    static std::deque<Table> kept;
    return &kept.emplace_back(std::move(table));
}

struct Installed {
    const ClothesData* clothes = KeepForTheRun(ClothesData());
    const RoomData* currentRoom = KeepForTheRun(RoomData());
    // Shares the empty table of the current room. Members are initialized in the order of
    // declaration, so this one must stay below currentRoom.
    const RoomData* nextRoom = currentRoom;
    const SkillData* skills = KeepForTheRun(SkillData());
    const RankFollowerData* ranks = KeepForTheRun(RankFollowerData());

    RoomLookup currentRoomLookup;
    RoomLookup nextRoomLookup;
    SkillLookup skillLookup;
    ByNumber<RankFollowerItemData> ranksByIndex;
};

Installed& Tables() {
    // Made on the first call, so it does not depend on the order in which static objects of
    // different files are set up.
    static Installed tables;
    return tables;
}

} // namespace

void GameTables::ResetStatics() {
    // A fresh Installed brings new empty tables with it. The old ones stay in their stores, and
    // pointers to them still hold.
    Tables() = {};
    ChatPicks::UseNames({});
    ChatPicks::UseComments({});
    _ready = {};
    _currentRoomHouse = HouseType::None;
    _nextRoomHouse = HouseType::None;
}

namespace {

// The first item and level of a number count; a later item only fills in levels.
void RebuildRoomLookup(const RoomData& table, RoomLookup& lookup) {
    lookup = {};
    for (const RoomItemData& item : table.Items) {
        // try_emplace leaves an entry that is already there. If item 5 comes first with levels 0
        // and 1 and again with levels 1 and 2, the first record is kept, with its levels 0 and 1,
        // and level 2 comes from the second.
        lookup.itemsByIndex.try_emplace(item.Index, &item);
        for (const RoomLevelData& level : item.Levels) {
            lookup.levelsByIndex[item.Index].try_emplace(level.Level, &level);
        }
    }
}

// The last item and level of a number count.
void RebuildSkillLookup(const SkillData& table, SkillLookup& lookup) {
    lookup = {};
    for (const SkillItemData& skill : table.Items) {
        lookup.itemsByIndex[skill.Index] = &skill;
        // Drops the levels of an earlier skill with this index, so that the two are not mixed. If
        // skill 5 comes with levels 1 and 2 and then with level 1 alone, level 2 is gone.
        lookup.levelsByIndex.erase(skill.Index);
        for (const SkillLevelData& level : skill.Levels) {
            lookup.levelsByIndex[skill.Index][level.Level] = &level;
        }
    }
}

// The first rank of an index counts.
void RebuildRankFollowerLookup(const RankFollowerData& table,
                               ByNumber<RankFollowerItemData>& lookup) {
    lookup.clear();
    for (const RankFollowerItemData& rank : table.Items) {
        lookup.try_emplace(rank.Index, &rank);
    }
}

template <class Record>
const Record* Find(const ByNumber<Record>& records, int number) {
    const auto found = records.find(number);
    return found != records.end() ? found->second : nullptr;
}

template <class Item, class Level>
const Level* FindLevel(const ItemLookup<Item, Level>& lookup, int index, int level) {
    const auto levels = lookup.levelsByIndex.find(index);
    return levels != lookup.levelsByIndex.end() ? Find(levels->second, level) : nullptr;
}

template <class Record>
const Record& OrEmpty(const Record* record) {
    // One shared record for each type, so that a reference can be returned for something missing
    // and stay good.
    static const Record Empty;
    return record ? *record : Empty;
}

int ClampToLevels(int level, const auto& levels) {
    // Gives a position from 0. With three levels, 5 becomes 2 and -1 becomes 0. With none the
    // upper end is -1, and the outer max still gives 0; std::clamp would not allow such a range.
    return std::max(0, std::min(level, static_cast<int>(levels.size()) - 1));
}

RankFollowerItemData DefaultRank(int index) {
    return {.Index = index, .Rank = "F", .Follower = "0", .RankBoostRate = 1, .Reward = "0"};
}

} // namespace

void GameTables::SetClothesData(ClothesData table, std::string_view source) {
    NormalizeClothesData(table);
    Tables().clothes = KeepForTheRun(std::move(table));
    // Reads the table just installed, so the pointer has to be set first. The count is that of the
    // repaired table.
    _ready.clothes = GetClosetMaxLevel() > 0;
    if (_ready.clothes) {
        Log::Info("Closet level data loaded from {}. Levels: {}", source, GetClosetMaxLevel());
        StaticVariables::ClampClosetLevel(GetClosetMaxLevel());
    }
}

void GameTables::SetCurrentRoomData(RoomData table, HouseType house, std::string_view source) {
    // Counted before the repair and the move, so the ready flag and the log tell how many entries
    // came in.
    const std::size_t count = EntryCount(table);
    NormalizeRoomData(table);
    Tables().currentRoom = KeepForTheRun(std::move(table));
    RebuildRoomLookup(*Tables().currentRoom, Tables().currentRoomLookup);
    _currentRoomHouse = house;
    _ready.currentRoom = count > 0;
    if (_ready.currentRoom) {
        Log::Info("Current room data loaded for {} from {}. Items: {}", EnumName(house), source,
                  count);
    }
}

void GameTables::SetNextRoomData(RoomData table, HouseType house, std::string_view source) {
    const std::size_t count = EntryCount(table);
    NormalizeRoomData(table);
    Tables().nextRoom = KeepForTheRun(std::move(table));
    RebuildRoomLookup(*Tables().nextRoom, Tables().nextRoomLookup);
    _nextRoomHouse = house;
    _ready.nextRoom = count > 0;
    if (_ready.nextRoom) {
        Log::Info("Next room data loaded for {} from {}. Items: {}", EnumName(house), source,
                  count);
    }
}

void GameTables::ClearNextRoomData() {
    // The empty table has a count of 0, which clears the ready flag and the lookup along with the
    // house.
    SetNextRoomData({}, HouseType::None, {});
}

void GameTables::SetSkillData(SkillData table, std::string_view source) {
    const std::size_t count = EntryCount(table);
    NormalizeSkillData(table);
    Tables().skills = KeepForTheRun(std::move(table));
    RebuildSkillLookup(*Tables().skills, Tables().skillLookup);
    _ready.skills = count > 0;
    if (_ready.skills) {
        Log::Info("Skill data loaded from {}. Items: {}", source, count);
    }
}

void GameTables::SetRankFollowerData(RankFollowerData table, std::string_view source) {
    const std::size_t count = EntryCount(table);
    NormalizeRankFollowerData(table);
    Tables().ranks = KeepForTheRun(std::move(table));
    RebuildRankFollowerLookup(*Tables().ranks, Tables().ranksByIndex);
    _ready.ranks = count > 0;
    if (_ready.ranks) {
        Log::Info("Rank follower data loaded from {}. Items: {}", source, count);
    }
}

void GameTables::SetChatNamesData(ChatNamesData table, std::string_view source) {
    // Has to be counted here, as the table is moved away at the end.
    _ready.chatNames = EntryCount(table) > 0;
    if (_ready.chatNames) {
        Log::Info("Chat names data loaded from {}. Names: {}", source, EntryCount(table));
    }
    ChatPicks::UseNames(std::move(table));
}

void GameTables::SetChatCommentsData(ChatCommentsData table, std::string_view source) {
    _ready.chatComments = EntryCount(table) > 0;
    if (_ready.chatComments) {
        Log::Info("Chat comments data loaded from {}. Items: {}", source, EntryCount(table));
    }
    ChatPicks::UseComments(std::move(table));
}

void GameTables::MarkAllTablesStale() {
    // Clears only the flags. The closet, current room, skill and rank tables stay installed and
    // their records can still be looked up, while the next room is replaced by an empty table.
    _ready = {};
    _currentRoomHouse = HouseType::None;
    ClearNextRoomData();
}

bool GameTables::IsInitialDataReady() {
    // The next room is waited for only when a house follows the saved one; the last house has
    // none.
    return _ready.clothes && _ready.currentRoom && _ready.ranks && _ready.chatNames &&
           _ready.chatComments &&
           (_ready.nextRoom || !TryGetNextRoomType(StaticVariables::HouseTypeCurrent()));
}

const ClothesLevelData* GameTables::GetClosetLevelData(int level) {
    // Level 1 is at position 0. Level 0 and levels above the highest give null.
    return level >= 1 && level <= GetClosetMaxLevel() ? &Tables().clothes->Levels[level - 1]
                                                      : nullptr;
}

int GameTables::GetClosetMaxLevel() {
    return static_cast<int>(EntryCount(*Tables().clothes));
}

std::optional<HouseType> GameTables::TryGetNextRoomType(HouseType house) {
    // The last house is refused along with those beyond it, as nothing follows it.
    if (house < HouseType::House1 || house >= StaticVariables::LastHouseType) {
        return std::nullopt;
    }
    // Relies on the houses being numbered without gaps.
    return static_cast<HouseType>(static_cast<int>(house) + 1);
}

const RoomData* GameTables::TryGetLoadedRoomData(HouseType house) {
    // The house alone is not enough, as a table can be installed for a house and still have no
    // items.
    if (house == _currentRoomHouse && !Tables().currentRoom->Items.empty()) {
        return Tables().currentRoom;
    }
    if (house == _nextRoomHouse && !Tables().nextRoom->Items.empty()) {
        return Tables().nextRoom;
    }
    return nullptr;
}

std::optional<HouseType> GameTables::TryPromoteNextRoomToCurrent() {
    const HouseType house = _nextRoomHouse;
    // The ready flag says only that entries came in, so the content is checked as well before it
    // replaces the current room.
    if (!_ready.nextRoom || house == HouseType::None || !HasValidRoomData(*Tables().nextRoom)) {
        Log::Warning("Cannot promote next room data. Ready: {}, HouseType: {}",
                     _ready.nextRoom ? "True" : "False", EnumName(house));
        return std::nullopt;
    }
    // Installs a copy, so pointers into the next table stay good but lead to the old records, not
    // to the current ones. This must come before the clearing, which puts an empty table in the
    // place of the one copied. The house was saved above for the same reason.
    SetCurrentRoomData(*Tables().nextRoom, house, "preloaded next room");
    ClearNextRoomData();
    return house;
}

const std::vector<RoomItemData>& GameTables::GetAllCurrentRoomData() {
    return Tables().currentRoom->Items;
}

const RoomItemData& GameTables::GetCurrentRoomItemData(int index) {
    return OrEmpty(TryGetCurrentRoomItemData(index));
}

const RoomItemData* GameTables::TryGetCurrentRoomItemData(int index) {
    return Find(Tables().currentRoomLookup.itemsByIndex, index);
}

const RoomItemData* GameTables::TryGetNextRoomItemData(int index) {
    return Find(Tables().nextRoomLookup.itemsByIndex, index);
}

const RoomLevelData& GameTables::GetCurrentRoomLevelData(int index, int level) {
    static const RoomLevelData Empty{.Follower = "0"};
    // The clamp goes by how many levels the item has, and the search then goes by level number.
    // With levels 0, 1 and 2, asking for 7 gives level 2. If no level has the clamped number, the
    // empty record is returned.
    const int clamped = ClampToLevels(level, GetCurrentRoomItemData(index).Levels);
    const RoomLevelData* found = FindLevel(Tables().currentRoomLookup, index, clamped);
    return found ? *found : Empty;
}

const std::vector<SkillItemData>& GameTables::GetAllSkillData() {
    return Tables().skills->Items;
}

const SkillItemData& GameTables::GetSkillItemData(int index) {
    return OrEmpty(TryGetSkillItemData(index));
}

const SkillItemData* GameTables::TryGetSkillItemData(int index) {
    return Find(Tables().skillLookup.itemsByIndex, index);
}

const SkillLevelData& GameTables::GetSkillLevelData(int index, int level) {
    const SkillLevelData* found = TryGetSkillLevelData(index, level);
    const std::vector<SkillLevelData>& levels = GetSkillItemData(index).Levels;
    // An exact level number comes first; otherwise the number is taken as a position and clamped.
    // With levels numbered 1 to 3, asking for 9 gives position 2, which is level 3, and asking for
    // 0 gives position 0, which is level 1. A skill without levels gives the empty record.
    return found || levels.empty() ? OrEmpty(found) : levels[ClampToLevels(level, levels)];
}

const SkillLevelData* GameTables::TryGetSkillLevelData(int index, int level) {
    return FindLevel(Tables().skillLookup, index, level);
}

const std::vector<RankFollowerItemData>& GameTables::GetAllRankFollowerData() {
    return Tables().ranks->Items;
}

RankFollowerItemData GameTables::GetRankFollowerData() {
    return GetRankFollowerData(StaticVariables::IndexCurrentRankFollower());
}

RankFollowerItemData GameTables::GetRankFollowerData(int index) {
    const std::vector<RankFollowerItemData>& ranks = GetAllRankFollowerData();
    // Also keeps the code below from reading the ends of an empty lookup. Tables marked stale end
    // here too, even while the old ranks are still installed.
    if (!_ready.ranks || ranks.empty()) {
        Log::Warning("[DataManager] RankFollower not ready, index={}", index);
        return DefaultRank(std::max(index, 0));
    }
    // The map is sorted by index, so its ends are the lowest and highest whatever the order of the
    // table.
    const int lowest = Tables().ranksByIndex.begin()->first;
    const int highest = Tables().ranksByIndex.rbegin()->first;
    const int clamped = std::clamp(index, lowest, highest);
    if (clamped != index) {
        Log::Warning("[DataManager] RankFollower index={} out of range [{},{}] → clamp {}", index,
                     lowest, highest, clamped);
    }
    // Clamping mends only the ends, so an index inside a gap can still be missing. With ranks 0, 1
    // and 4, index 9 was clamped to 4 and is found here, while 3 goes on to the search for the
    // nearest and gets 4.
    if (const RankFollowerItemData* rank = TryGetRankFollowerData(clamped)) {
        return *rank;
    }
    // Of two ranks equally near, the one earlier in the table is taken.
    const auto nearest = std::ranges::min_element(ranks, {}, [clamped](const auto& rank) {
        // Subtracts in 64 bits, as two ints far apart could overflow.
        return std::abs(std::int64_t{rank.Index} - clamped);
    });
    if (nearest != ranks.end()) {
        Log::Warning("[DataManager] RankFollower clamp index={} missing, using nearest Index={}",
                     clamped, nearest->Index);
        return *nearest;
    }
    Log::Warning("[DataManager] RankFollower fallback default for index={}", index);
    return DefaultRank(clamped);
}

const RankFollowerItemData* GameTables::TryGetRankFollowerData(int index) {
    return Find(Tables().ranksByIndex, index);
}

int GameTables::GetIndexRankFollower(const engine::BigInteger& follower) {
    int reached = 0;
    for (const RankFollowerItemData& rank : GetAllRankFollowerData()) {
        const std::optional<engine::BigInteger> threshold = rank.TryGetFollower();
        // A threshold that cannot be read is passed over and does not end the climb.
        if (!threshold) {
            continue;
        }
        // Stops at the first threshold out of reach, so the ranks must stand in ascending order of
        // followers. With thresholds of 0, 100 and 500 for ranks 0, 1 and 2, 250 followers give
        // rank 1, and so do exactly 100.
        if (*threshold > follower) {
            break;
        }
        reached = rank.Index;
    }
    return reached;
}

bool GameTables::IsRankUpFollower(const engine::BigInteger& follower) {
    // True however many ranks are gained at once. A count that fits a lower rank than the saved
    // one gives false.
    return StaticVariables::IndexCurrentRankFollower() < GetIndexRankFollower(follower);
}
