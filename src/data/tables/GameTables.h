#pragma once

#include "data/tables/TableRecords.h"
#include "foundation/content/HouseType.h"

#include <optional>
#include <string_view>

// The installed tables, for the whole process. Each starts empty, and is ready once one with
// entries has been installed. A table that is replaced stays in memory, so a pointer or reference
// to a closet, room, skill or rank record holds for the rest of the run.
class GameTables {
public:
    // Installing repairs the table first. `source` is for the log.
    static void SetClothesData(ClothesData table, std::string_view source);
    static void SetCurrentRoomData(RoomData table, HouseType house, std::string_view source);
    static void SetNextRoomData(RoomData table, HouseType house, std::string_view source);
    static void ClearNextRoomData();
    static void SetSkillData(SkillData table, std::string_view source);
    static void SetRankFollowerData(RankFollowerData table, std::string_view source);
    static void SetChatNamesData(ChatNamesData table, std::string_view source);
    static void SetChatCommentsData(ChatCommentsData table, std::string_view source);

    static bool IsClothesDataReady() { return _ready.clothes; }
    static bool IsCurrentRoomDataReady() { return _ready.currentRoom; }
    static bool IsNextRoomDataReady() { return _ready.nextRoom; }
    static bool IsSkillDataReady() { return _ready.skills; }
    static bool IsRankFollowerDataReady() { return _ready.ranks; }
    static bool IsChatNamesDataReady() { return _ready.chatNames; }
    static bool IsChatCommentsDataReady() { return _ready.chatComments; }
    // All that the saved house needs is there. Skills come by themselves and are not waited for.
    static bool IsInitialDataReady();

    // The closet. Its levels count from 1.
    static const ClothesLevelData* GetClosetLevelData(int level);
    static int GetClosetMaxLevel();

    // Houses. The house of a table is None while there is no table.
    static HouseType CurrentRoomDataHouseType() { return _currentRoomHouse; }
    static HouseType NextRoomDataHouseType() { return _nextRoomHouse; }
    static std::optional<HouseType> TryGetNextRoomType(HouseType house);
    // The current or the next table, when it is of that house and has items.
    static const RoomData* TryGetLoadedRoomData(HouseType house);
    // Makes the next table the current one, if it is ready and sound, and gives its house.
    static std::optional<HouseType> TryPromoteNextRoomToCurrent();

    // Room items. The forms without Try give an empty record for what is missing.
    static const std::vector<RoomItemData>& GetAllCurrentRoomData();
    static const RoomItemData& GetCurrentRoomItemData(int index);
    static const RoomItemData* TryGetCurrentRoomItemData(int index);
    static const RoomItemData* TryGetNextRoomItemData(int index);
    // The level is clamped to those that the item has.
    static const RoomLevelData& GetCurrentRoomLevelData(int index, int level);

    // Skills, in the same way.
    static const std::vector<SkillItemData>& GetAllSkillData();
    static const SkillItemData& GetSkillItemData(int index);
    static const SkillItemData* TryGetSkillItemData(int index);
    static const SkillLevelData& GetSkillLevelData(int index, int level);
    static const SkillLevelData* TryGetSkillLevelData(int index, int level);

    // Ranks. An index that the ladder lacks gives the nearest rank, or a default, with a warning.
    static const std::vector<RankFollowerItemData>& GetAllRankFollowerData();
    static RankFollowerItemData GetRankFollowerData();
    static RankFollowerItemData GetRankFollowerData(int index);
    static const RankFollowerItemData* TryGetRankFollowerData(int index);
    // The rank that so many followers reach; 0 below the first.
    static int GetIndexRankFollower(const engine::BigInteger& follower);
    static bool IsRankUpFollower(const engine::BigInteger& follower);

    // Start-up hook: every table is empty again. Records of the old ones stay where they were.
    static void ResetStatics();

protected:
    // For a load that is about to replace tables. Until it does, the old ones can still be read.
    static void MarkAllTablesStale();
    static void MarkCurrentRoomStale() { _ready.currentRoom = false; }
    static void MarkSkillsStale() { _ready.skills = false; }

private:
    struct Readiness {
        bool clothes;
        bool currentRoom;
        bool nextRoom;
        bool skills;
        bool ranks;
        bool chatNames;
        bool chatComments;
    };

    static inline Readiness _ready{};
    static inline HouseType _currentRoomHouse = HouseType::None;
    static inline HouseType _nextRoomHouse = HouseType::None;
};
