#pragma once

#include "engine/values/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

// What leaderboards and ranking events have in common. The backend sends a player as an entry
// string, whose fields are parted by bars; a number in one that does not parse is 0.
namespace tvk {

// One player of a leaderboard.
struct LeaderboardItem {
    // Throws std::invalid_argument for fewer than six fields.
    explicit LeaderboardItem(const std::string& entry);

    std::string countryCode;
    std::string country;
    std::string userId;
    std::string userName;
    std::string avatar;
    std::int64_t score = 0;
    bool isSelf = false;
};

// A leaderboard, and the player's own standing on it.
template <class Entry>
struct LeaderboardOf {
    std::string username;
    std::string avatar;
    std::string countryCode;
    std::string countryName;
    std::int64_t score = 0;
    int rank = 0;
    int limit = 0;
    std::vector<Entry> leaderboard;
    ENGINE_FIELDS(username, avatar, countryCode, countryName, score, rank, limit, leaderboard)
};
using LeaderboardInfoRaw = LeaderboardOf<std::string>;
using LeaderboardInfo = LeaderboardOf<LeaderboardItem>;

// Throws for a malformed entry.
LeaderboardInfo ToLeaderboardInfo(const LeaderboardInfoRaw& raw);

// A reward as it is sent: the range is the first rank, a bar and the last.
struct RewardTopRawData {
    std::string topRange;
    std::string reward;
    ENGINE_FIELDS(topRange, reward)
};

// The reward for a range of ranks.
struct RewardTopData {
    explicit RewardTopData(const RewardTopRawData& raw);

    int fromTop = 0;
    int toTop = 0;
    std::string reward;
    ENGINE_FIELDS(fromTop, toTop, reward)
};

// One player of a ranking event.
struct RankedUser {
    // Fields that the entry lacks stay empty.
    explicit RankedUser(const std::string& entry);

    std::string userId;
    std::string userName;
    std::string avatar;
    int score = 0;
    bool isSelf = false;
    ENGINE_FIELDS(userId, userName, avatar, score, isSelf)
};

// What is said of every running season or event, apart from its rewards.
struct EventTerms {
    std::string id;
    std::string scoreType;
    int eventType = 0;
    std::int64_t endTime = 0;
    std::int64_t endClaimTime = 0;
    ENGINE_FIELDS(id, scoreType, eventType, endTime, endClaimTime)
};

// A running season or event. One with its rewards parsed is made from one as it was sent.
template <class Terms, class Reward>
struct EventOf : Terms {
    EventOf() = default;
    template <class RawReward>
    explicit EventOf(const EventOf<Terms, RawReward>& raw)
        : Terms(raw), rewards(raw.rewards.begin(), raw.rewards.end()) {}

    void VisitFields(auto&& visit) {
        Terms::VisitFields(visit);
        visit("rewards", rewards);
    }

    std::vector<Reward> rewards;
};

} // namespace tvk
