/*
 * Reads leaderboard seasons, updates the player's score in them and claims their rewards. The
 * event lists go through FetchList, the two leaderboards through FetchLeaderboard, and the score
 * update and the claim through Confirm. The path decides how a bad reply is reported: an exception
 * while handling a list arrives as 512, one while handling a leaderboard as ServerError with a
 * prefix. Scores sent from here neither ask nor reset the client's send timer.
 */
#include "sdk/account/TVKLeaderboadSeason.h"

#include "sdk/account/AccountRequests.h"
#include "sdk/wire/Ticks.h"

namespace tvk {
namespace {

using account::ConvertAll;
using account::GameUrl;
using engine::Callback;

// The members are in the order in which UpdateScore's braces fill them, so reordering them means
// changing that call too.
struct LeaderboardSeasonUpdateScoreRequest {
    std::string eventId;
    std::int64_t score = 0;
    ENGINE_FIELDS(eventId, score)
};

// The backend does not say in which zone a season's times are.
engine::DateTime FromTicks(std::int64_t ticks) {
    // Only the tick count is carried over, so the new value claims no zone that the backend did
    // not give.
    return engine::DateTime(UtcFromTicks(ticks).Ticks());
}

// There are two ways to fail. A reply that yields no record gets the fixed message below, while an
// exception, such as the one for an entry of fewer than six fields, is caught in Send and reported
// as "Deserialize error: " and its text. As onComplete runs inside the same handler, an exception
// thrown by the caller's own code is reported in that way too.
void FetchLeaderboard(std::string url, LeaderboardCallback onComplete,
                      ErrorCallback errorCallback) {
    const auto handle = [onComplete, errorCallback](const std::string& reply) {
        if (const auto raw = JsonFormatter<LeaderboardInfoRaw>().Deserialize(reply)) {
            onComplete(ToLeaderboardInfo(*raw));
        } else {
            errorCallback(StatusCode::ServerError, "Failed to deserialize leaderboard info");
        }
    };
    account::Send(RequestInfo::Get(std::move(url)), handle, errorCallback,
                  {StatusCode::ServerError, "Deserialize error: "});
}

} // namespace

// LeaderboardItem throws for a short entry. One bad entry in one event therefore fails the whole
// list in GetFinishEvents, and onComplete is not called.
TVKLeaderboadSeason::EventFinishedData::EventFinishedData(const EventFinishedRawData& raw)
    : id(raw.id), rank(raw.rank), reward(raw.reward),
      topPlayerDatas(ConvertAll<LeaderboardItem>(raw.topPlayerRawDatas)) {}

TVKLeaderboadSeason::EventRankingFinishedData::EventRankingFinishedData(
    const EventRankingFinishedRawData& raw)
    : startTime(FromTicks(raw.startTime)), endTime(FromTicks(raw.endTime)),
      claimAtTime(FromTicks(raw.claimAtTime)),
      leaderboard(ConvertAll<LeaderboardItem>(raw.leaderboard)) {}

void TVKLeaderboadSeason::GetActiveEventsData(Callback<const std::vector<EventData>&> onComplete,
                                              ErrorCallback errorCallback) {
    account::FetchList<EventRawData>(RequestInfo::Get(GameUrl("/api/leaderboardseason/events")),
                                     onComplete, errorCallback);
}

void TVKLeaderboadSeason::GetFinishEvents(
    Callback<const std::vector<EventFinishedData>&> onComplete, ErrorCallback errorCallback) {
    account::FetchList<EventFinishedRawData>(
        RequestInfo::Get(GameUrl("/api/leaderboardseason/finishes")), onComplete, errorCallback);
}

void TVKLeaderboadSeason::GetRankingFinishEvents(
    Callback<const std::vector<EventRankingFinishedData>&> onComplete, int userLimit,
    int eventLimit, ErrorCallback errorCallback) {
    // The placeholders follow the order of the arguments: a userLimit of 50 and an eventLimit of 3
    // give "userLimit=50&eventLimit=3".
    const std::string url =
        GameUrl("/api/leaderboardseason/ranking-finish?userLimit={0}&eventLimit={1}", userLimit,
                eventLimit);
    account::FetchList<EventRankingFinishedRawData>(RequestInfo::Get(url), onComplete,
                                                    errorCallback);
}

void TVKLeaderboadSeason::GetLeaderBoard(const std::string& eventId, LeaderboardCallback onComplete,
                                         ErrorCallback errorCallback) {
    FetchLeaderboard(GameUrl("/api/leaderboardseason/leaderboard?eventId={0}", eventId), onComplete,
                     errorCallback);
}

void TVKLeaderboadSeason::GetLeaderBoardInCountry(const std::string& eventId,
                                                  LeaderboardCallback onComplete,
                                                  ErrorCallback errorCallback) {
    FetchLeaderboard(GameUrl("/api/leaderboardseason/leaderboard-in-country?eventId={0}", eventId),
                     onComplete, errorCallback);
}

void TVKLeaderboadSeason::UpdateScore(const std::string& eventId, std::int64_t score,
                                      Callback<> onComplete, ErrorCallback errorCallback) {
    // The body is plain JSON made here, not written by the client's resolver as in PostRecord.
    const std::string body = engine::ToJson(LeaderboardSeasonUpdateScoreRequest{eventId, score});
    account::Confirm(RequestInfo::Post(GameUrl("/api/leaderboardseason/update"), body), onComplete,
                     errorCallback);
}

void TVKLeaderboadSeason::ClaimReward(const std::string& eventId, Callback<> onSuccess,
                                      ErrorCallback errorCallback) {
    // No refusal text is passed, so a refused claim arrives as error 200 with an empty message.
    // Callers have to go by the callback that was called, not by the code or the text.
    account::Confirm(RequestInfo::Get(GameUrl("/api/leaderboardseason/claim/{0}", eventId)),
                     onSuccess, errorCallback);
}

} // namespace tvk
