/*
 * Declares the asynchronous calls for leaderboards that belong to an event, and the records that
 * they hand back. No call returns a value: results and errors arrive through the callbacks.
 * Records come in pairs, a raw struct with the fields listed for the wire and a data struct that
 * is built from it for the caller.
 */
#pragma once

#include "engine/values/DateTime.h"
#include "sdk/account/TVKLeaderboard.h"

namespace tvk {

// Leaderboards that run for a season and then pay out.
class TVKLeaderboadSeason final {
public:
    using EventRawData = EventOf<EventTerms, RewardTopRawData>;
    using EventData = EventOf<EventTerms, RewardTopData>;

    // Top players are strings at this stage and become LeaderboardItem values in
    // EventFinishedData.
    struct EventFinishedRawData {
        std::string id;
        int rank = 0;
        std::string reward;
        std::vector<std::string> topPlayerRawDatas;
        ENGINE_FIELDS(id, rank, reward, topPlayerRawDatas)
    };

    // A season whose reward the player can claim.
    struct EventFinishedData {
        // With this as the only declared constructor there is no default one, so a record cannot
        // exist without its raw source. Being explicit, it also rules out silent conversion.
        explicit EventFinishedData(const EventFinishedRawData& raw);

        std::string id;
        // Has no initial value here, unlike in the raw struct, so the constructor has to set it.
        int rank;
        std::string reward;
        std::vector<LeaderboardItem> topPlayerDatas;
    };

    struct EventRankingFinishedRawData {
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
        std::int64_t claimAtTime = 0;
        std::vector<std::string> leaderboard;
        ENGINE_FIELDS(startTime, endTime, claimAtTime, leaderboard)
    };

    // How a past season ended.
    struct EventRankingFinishedData {
        // Turns the three integer times into DateTime values and the strings into rows.
        explicit EventRankingFinishedData(const EventRankingFinishedRawData& raw);

        engine::DateTime startTime;
        engine::DateTime endTime;
        engine::DateTime claimAtTime;
        std::vector<LeaderboardItem> leaderboard;
    };

    static void GetActiveEventsData(engine::Callback<const std::vector<EventData>&> onComplete,
                                    ErrorCallback errorCallback = {});
    static void GetFinishEvents(engine::Callback<const std::vector<EventFinishedData>&> onComplete,
                                ErrorCallback errorCallback = {});
    // Both limits are plain ints side by side, so a call that swaps them still compiles: the user
    // limit comes first, then the event limit.
    static void GetRankingFinishEvents(
        engine::Callback<const std::vector<EventRankingFinishedData>&> onComplete, int userLimit,
        int eventLimit, ErrorCallback errorCallback = {});

    // A reply that cannot be used is the error 500.
    static void GetLeaderBoard(const std::string& eventId, LeaderboardCallback onComplete,
                               ErrorCallback errorCallback = {});
    static void GetLeaderBoardInCountry(const std::string& eventId, LeaderboardCallback onComplete,
                                        ErrorCallback errorCallback = {});

    static void UpdateScore(const std::string& eventId, std::int64_t score,
                            engine::Callback<> onComplete, ErrorCallback errorCallback = {});
    static void ClaimReward(const std::string& eventId, engine::Callback<> onSuccess,
                            ErrorCallback errorCallback = {});
};

} // namespace tvk
