/*
 * Fetches the bots for an experience race and reports how the race ended. GetBot decodes the reply
 * inside its handler, so a decoding failure reaches the error callback with status 200 and the
 * bare exception text. EndEvent reports no outcome to its caller, but it resets the send timer
 * that RankingEvents::UpdateScore consults.
 */
#include "sdk/account/TVKEXPRanking.h"

#include "sdk/account/AccountRequests.h"
#include "sdk/wire/ISerializableObject.h"

namespace tvk {
namespace {

using account::GameUrl;

struct EndRankingEXPData : SerializableObject<EndRankingEXPData> {
    std::string triggerPoint;
    int level = 0;
    int totalTimePlay = 0;
    int finalPoint = 0;
    ENGINE_FIELDS(triggerPoint, level, totalTimePlay, finalPoint)
};

} // namespace

void TVKEXPRanking::GetBot(const std::string& triggerPoint, int level,
                           engine::Callback<const std::vector<RankingEXPDataItem>&> onComplete,
                           ErrorCallback errorCallback) {
    const std::string url =
        GameUrl("/api/expranking/bots?triggerPoint={0}&level={1}", triggerPoint, level);
    const auto handle = [onComplete](const std::string& reply) {
        onComplete(engine::FromJson<std::vector<RankingEXPDataItem>>(reply));
    };
    account::Send(RequestInfo::Get(url), handle, errorCallback, {StatusCode::Ok});
}

void TVKEXPRanking::EndEvent(const std::string& triggerPoint, int level, int totalTimePlay,
                             int finalPoint) {
    // The client is needed for the timer below, so without one the method leaves before building
    // anything.
    TVKClientBase* client = TVKClientBase::GetInstance();
    if (!client) {
        return;
    }
    EndRankingEXPData result;
    result.triggerPoint = triggerPoint;
    result.level = level;
    result.totalTimePlay = totalTimePlay;
    result.finalPoint = finalPoint;
    // IsAllowSendScore is deliberately not consulted: a result held back here would be lost, as
    // nothing stores it for later.
    account::Send(account::PostRecord(GameUrl("/api/expranking/end"), result));
    client->ResetTimeSendScore();
}

} // namespace tvk
