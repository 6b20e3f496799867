/*
 * Declares the calls for the boards that need no event id, and the callback type that the seasonal
 * boards share.
 */
#pragma once

#include "sdk/account/RankingRecords.h"
#include "sdk/wire/Errors.h"

namespace tvk {

using LeaderboardCallback = engine::Callback<const LeaderboardInfo&>;

// The leaderboard that never ends.
class TVKLeaderboard final {
public:
    static void GetLeaderBoardGlobal(LeaderboardCallback onComplete,
                                     ErrorCallback errorCallback = {});
    static void GetLeaderBoardInCountry(LeaderboardCallback onComplete,
                                        ErrorCallback errorCallback = {});
    static void GetLeaderBoardFriend(std::vector<std::string> facebookIds,
                                     LeaderboardCallback onComplete,
                                     ErrorCallback errorCallback = {});
    // Takes no board name, since one score update serves this leaderboard. Success carries no
    // data, so a caller that wants the new standing has to fetch a board again.
    static void UpdateScore(std::int64_t score, engine::Callback<> onComplete,
                            ErrorCallback errorCallback = {});
};

} // namespace tvk
