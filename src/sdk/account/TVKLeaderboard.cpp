/*
 * Builds the requests for the three lasting boards and for posting a score. The board calls differ
 * only in their request and share Fetch, which parses the reply, converts it and passes it to
 * onComplete. A score update expects no board back and goes through account::Confirm instead.
 */
#include "sdk/account/TVKLeaderboard.h"

#include "sdk/account/AccountRequests.h"

namespace tvk {
namespace {

using account::GameUrl;

struct LeaderboardUpdateScoreRequest {
    std::int64_t score = 0;
    ENGINE_FIELDS(score)
};

struct LeaderboardFriendRequest {
    std::vector<std::string> facebookIds;
    ENGINE_FIELDS(facebookIds)
};

void Fetch(RequestInfo request, LeaderboardCallback onComplete, ErrorCallback errorCallback) {
    // Captures onComplete by value because the handler may run after Fetch has returned.
    const auto handle = [onComplete](const std::string& reply) {
        // Parsing into an optional lets a reply without a board be told apart from a board whose
        // fields hold their defaults.
        const auto raw = engine::FromJson<std::optional<LeaderboardInfoRaw>>(reply);
        if (!raw) {
            // Leaving by exception skips onComplete, so the caller is not given a board that the
            // reply did not contain.
            throw std::runtime_error("The reply holds no leaderboard");
        }
        onComplete(ToLeaderboardInfo(*raw));
    };
    account::Send(std::move(request), handle, std::move(errorCallback));
}

} // namespace

void TVKLeaderboard::GetLeaderBoardGlobal(LeaderboardCallback onComplete,
                                          ErrorCallback errorCallback) {
    Fetch(RequestInfo::Get(GameUrl("/api/leaderboard/global")), onComplete, errorCallback);
}

void TVKLeaderboard::GetLeaderBoardInCountry(LeaderboardCallback onComplete,
                                             ErrorCallback errorCallback) {
    Fetch(RequestInfo::Get(GameUrl("/api/leaderboard/country")), onComplete, errorCallback);
}

void TVKLeaderboard::GetLeaderBoardFriend(std::vector<std::string> facebookIds,
                                          LeaderboardCallback onComplete,
                                          ErrorCallback errorCallback) {
    // The ids were taken by value, so they can be moved into the request record without a second
    // copy.
    const std::string body = engine::ToJson(LeaderboardFriendRequest{std::move(facebookIds)});
    Fetch(RequestInfo::Post(GameUrl("/api/leaderboard/friend"), body), onComplete, errorCallback);
}

void TVKLeaderboard::UpdateScore(std::int64_t score, engine::Callback<> onComplete,
                                 ErrorCallback errorCallback) {
    // A score of 250 becomes a JSON object whose single field, score, is 250.
    const std::string body = engine::ToJson(LeaderboardUpdateScoreRequest{score});
    account::Confirm(RequestInfo::Post(GameUrl("/api/leaderboard/update"), body), onComplete,
                     errorCallback);
}

} // namespace tvk
