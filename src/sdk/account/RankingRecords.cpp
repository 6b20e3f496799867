/*
 * Turns the backend's bar-separated entry strings into typed records. Each constructor wraps its
 * string in a FieldReader and takes the fields strictly in the order they were sent, so the order
 * of the assignments is the wire format. LeaderboardItem rejects a short entry, whereas RankedUser
 * and RewardTopData fill the gaps with empty text or 0.
 */
#include "sdk/account/RankingRecords.h"

#include "engine/values/NumberText.h"
#include "engine/values/Text.h"

#include <stdexcept>

namespace tvk {
namespace {

constexpr std::size_t LeaderboardFieldCount = 6;
constexpr std::size_t RankedUserFieldCount = 4;

// Reads the fields of an entry string in turn. Past the last one they are empty.
class FieldReader final {
public:
    explicit FieldReader(const std::string& entry) : _fields(engine::Split(entry, '|')) {}

    std::size_t Count() const { return _fields.size(); }
    std::string Text() { return _next < _fields.size() ? _fields[_next++] : std::string(); }
    int Int() { return engine::TryParseInt(Text()).value_or(0); }
    std::int64_t Int64() { return engine::TryParseInt64(Text()).value_or(0); }

private:
    std::vector<std::string> _fields;
    std::size_t _next = 0;
};

} // namespace

LeaderboardItem::LeaderboardItem(const std::string& entry) {
    FieldReader fields(entry);
    if (fields.Count() < LeaderboardFieldCount) {
        throw std::invalid_argument("The leaderboard entry \"" + entry + "\" has too few fields");
    }
    countryCode = fields.Text();
    country = fields.Text();
    userId = fields.Text();
    userName = fields.Text();
    avatar = fields.Text();
    score = fields.Int64();
    // This is an optional seventh field. An entry of exactly six fields reads as empty here and
    // leaves isSelf false.
    isSelf = fields.Text() == "0";
}

// The entries are parsed while the vector is built, so one malformed entry throws and no
// leaderboard is returned.
LeaderboardInfo ToLeaderboardInfo(const LeaderboardInfoRaw& raw) {
    return {.username = raw.username,
            .avatar = raw.avatar,
            .countryCode = raw.countryCode,
            .countryName = raw.countryName,
            .score = raw.score,
            .rank = raw.rank,
            .limit = raw.limit,
            .leaderboard = {raw.leaderboard.begin(), raw.leaderboard.end()}};
}

RewardTopData::RewardTopData(const RewardTopRawData& raw) : reward(raw.reward) {
    FieldReader range(raw.topRange);
    // "4|10" gives ranks 4 to 10. A lone "4" leaves toTop at 0.
    fromTop = range.Int();
    toTop = range.Int();
}

RankedUser::RankedUser(const std::string& entry) {
    FieldReader fields(entry);
    userId = fields.Text();
    userName = fields.Text();
    avatar = fields.Text();
    score = fields.Int();
    // The mere presence of a fifth field marks the player, whatever it holds: "u1|Ann|pic|50|x" is
    // the player, "u1|Ann|pic|50" is not.
    isSelf = fields.Count() > RankedUserFieldCount;
}

} // namespace tvk
