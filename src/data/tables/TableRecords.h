#pragma once

#include "engine/values/BigInteger.h"
#include "engine/values/Fields.h"

#include <optional>
#include <string>
#include <vector>

// The records of the game's tables, named as in the packaged files. Prices, followers and rewards
// are whole numbers as text, rates are basis points and times are seconds.

// The rate that stands for x1.
inline constexpr int BasisPoints = 10000;

// The item that stands for the house itself.
inline constexpr int GateItemIndex = 10;

// One level of the closet, counted from 1.
struct ClothesLevelData {
    int Level = 0;
    std::string Price = "0";
    int StatRate = BasisPoints;
    // The rank index that the upgrade to this level asks for.
    int RankDependency = 0;
    float UpgradeTime = 0;

    std::optional<engine::BigInteger> TryGetPrice() const;

    ENGINE_FIELDS(Level, Price, StatRate, RankDependency, UpgradeTime)
};

struct ClothesData {
    std::vector<ClothesLevelData> Levels;

    ENGINE_FIELDS(Levels)
};

// One level of a room item, counted from 0.
struct RoomLevelData {
    int Level = 0;
    std::string Price = "0";
    std::string Follower = {};
    int TapRate = 0;
    int PassRate = 0;
    float UpgradeTime = 0;

    std::optional<engine::BigInteger> TryGetPrice() const;
    std::optional<engine::BigInteger> TryGetFollower() const;

    ENGINE_FIELDS(Level, Price, Follower, TapRate, PassRate, UpgradeTime)
};

// One item of a house. Index is its TypeItemRoom number.
struct RoomItemData {
    int Index = 0;
    std::string Name = {};
    // The item that must be owned first, or -1. On the gate item: the rank that the house asks for.
    int IndexDependency = -1;
    std::vector<RoomLevelData> Levels = {};

    ENGINE_FIELDS(Index, Name, IndexDependency, Levels)
};

struct RoomData {
    std::vector<RoomItemData> Items;
    // Its file had null in place of an item or a level.
    bool hasMissingEntries = false;

    ENGINE_FIELDS(Items)
};

// One level of a skill, counted from 0.
struct SkillLevelData {
    int Level = 0;
    std::string Price = "0";
    std::string Follower = "0";
    int TapRate = 0;
    int PassRate = 0;
    float UpgradeTime = 0;
    // The lowest HouseType number at which it can be bought.
    int Condition = 0;

    std::optional<engine::BigInteger> TryGetPrice() const;
    std::optional<engine::BigInteger> TryGetFollower() const;

    ENGINE_FIELDS(Level, Price, Follower, TapRate, PassRate, UpgradeTime, Condition)
};

// One skill. Index is its TypeSkill number.
struct SkillItemData {
    int Index = 0;
    std::string Name = {};
    int IndexDependency = -1;
    std::vector<SkillLevelData> Levels = {};

    ENGINE_FIELDS(Index, Name, IndexDependency, Levels)
};

struct SkillData {
    std::vector<SkillItemData> Items;

    ENGINE_FIELDS(Items)
};

// One rank of the follower ladder.
struct RankFollowerItemData {
    int Index = 0;
    std::string Rank = {};
    // The count that reaches it.
    std::string Follower = {};
    // A plain factor on all income, not basis points.
    int RankBoostRate = 0;
    std::string Reward = {};

    std::optional<engine::BigInteger> TryGetFollower() const;
    std::optional<engine::BigInteger> TryGetReward() const;

    ENGINE_FIELDS(Index, Rank, Follower, RankBoostRate, Reward)
};

struct RankFollowerData {
    std::vector<RankFollowerItemData> Items;

    ENGINE_FIELDS(Items)
};

// The names of the viewers in the chat.
struct ChatNamesData {
    std::vector<std::string> Names;

    ENGINE_FIELDS(Names)
};

// One thing that a viewer may say.
struct ChatCommentItemData {
    int Index = 0;
    std::string CommentText = {};
    std::vector<int> EmojiIndexes = {};

    ENGINE_FIELDS(Index, CommentText, EmojiIndexes)
};

struct ChatCommentsData {
    std::vector<ChatCommentItemData> Items;

    ENGINE_FIELDS(Items)
};

// How many entries a table has. One without any is of no use.
template <class Table>
std::size_t EntryCount(const Table& table) {
    return table.Items.size();
}

inline std::size_t EntryCount(const ClothesData& table) {
    return table.Levels.size();
}

inline std::size_t EntryCount(const ChatNamesData& table) {
    return table.Names.size();
}
