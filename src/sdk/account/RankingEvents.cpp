/*
 * Sends scores, lists finished events and claims rewards for two kinds of ranking event, which
 * share one template and differ in the rankingType of their URLs. Replies that are lists pass
 * through FetchList, which turns the raw records or entry strings into the public types before the
 * caller sees them. UpdateScore shares its send timer with the client, while
 * UpdateScoreAndGetLeaderBoard neither asks that timer nor resets it.
 */
#include "sdk/account/RankingEvents.h"

#include "sdk/account/AccountRequests.h"
#include "sdk/wire/ISerializableObject.h"

namespace tvk {
namespace {

using account::GameUrl;
using engine::Callback;

struct EventScoreUpdateData : SerializableObject<EventScoreUpdateData> {
    EventScoreUpdateData(std::string eventId, int score)
        : eventId(std::move(eventId)), score(score) {}

    std::string eventId;
    int score;
    ENGINE_FIELDS(eventId, score)
};

} // namespace

// RankedUser accepts entries with missing fields, so a short one does not fail the whole list of
// finished events.
EventFinishedData::EventFinishedData(const EventFinishedRawData& raw)
    : id(raw.id), top(raw.top), reward(raw.reward), milestones(raw.milestones),
      topPlayerDatas(account::ConvertAll<RankedUser>(raw.topPlayerRawDatas)) {}

template <RankingType Type>
void RankingEvents<Type>::UpdateScore(const std::string& eventId, int score) {
    TVKClientBase* client = TVKClientBase::GetInstance();
    // The client is tested first because the timer lives in it.
    if (!client || !client->IsAllowSendScore()) {
        return;
    }
    const std::string url = GameUrl("/api/sdk/ranking/updatescore?rankingType={0}", TypeNumber);
    account::Send(account::PostRecord(url, EventScoreUpdateData(eventId, score)));
    // The wait starts anew once the request is handed over, not when it is answered. A score that
    // fails on the way therefore still holds back the next one, and no callback tells the caller.
    client->ResetTimeSendScore();
}

template <RankingType Type>
void RankingEvents<Type>::UpdateScoreAndGetLeaderBoard(
    const std::string& eventId, int score, Callback<const std::vector<UserData>&> onComplete,
    ErrorCallback errorCallback) {
    // The score travels in the URL and the POST gets no body. For a Progress event "e1" and a
    // score of 50 the path ends in "e1?rankingType=2&score=50".
    const char* pattern = Type == RankingType::Progress
                              ? "/api/sdk/ranking/leaderboard/{0}?rankingType=2&score={1}"
                              : "/api/sdk/ranking/leaderboard/{0}?score={1}&rankingType=1";
    account::FetchList<std::string>(RequestInfo::Post(GameUrl(pattern, eventId, score)), onComplete,
                                    errorCallback);
}

template <RankingType Type>
void RankingEvents<Type>::GetFinishEvents(
    Callback<const std::vector<EventFinishedData>&> onComplete, ErrorCallback errorCallback) {
    const std::string url = GameUrl("/api/sdk/ranking/finishes?rankingType={0}", TypeNumber);
    account::FetchList<EventFinishedRawData>(RequestInfo::Get(url), onComplete, errorCallback);
}

template <RankingType Type>
void RankingEvents<Type>::ClaimReward(const std::string& eventId, Callback<> onSuccess,
                                      ErrorCallback errorCallback) {
    const std::string url =
        GameUrl("/api/sdk/ranking/claim/{0}?rankingType={1}", eventId, TypeNumber);
    account::Confirm(RequestInfo::Get(url), onSuccess, errorCallback);
}

// The template's members are defined in this source file, so other files can link only to the
// kinds instantiated here. A new RankingType needs its own line.
template class RankingEvents<RankingType::Timeline>;
template class RankingEvents<RankingType::Progress>;

void TVKEventProgress::GetEventData(const std::string& triggerPoint,
                                    Callback<const EventData&> onEventExist,
                                    ErrorCallback errorCallback) {
    const std::string url =
        GameUrl("/api/sdk/ranking/events?rankingType=2&triggerPoint={0}", triggerPoint);
    // A reply that cannot be decoded also arrives as an empty record, so it ends as silently as a
    // missing event and does not reach the error callback.
    const auto handle = [onEventExist](const std::optional<EventRawData>& raw) {
        if (raw) {
            onEventExist(EventData(*raw));
        }
    };
    account::FetchRecord<EventRawData>(RequestInfo::Get(url), handle, errorCallback);
}

void TVKEventTimeline::GetActiveEventsData(double ratingPoint,
                                           Callback<const std::vector<EventData>&> onComplete,
                                           ErrorCallback errorCallback) {
    const std::string url =
        GameUrl("/api/sdk/ranking/events?rankingType=1&ratingPoint={0}", ratingPoint);
    account::FetchList<EventRawData>(RequestInfo::Get(url), onComplete, errorCallback);
}

} // namespace tvk
