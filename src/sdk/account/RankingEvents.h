#pragma once

#include "sdk/account/RankingRecords.h"
#include "sdk/wire/Errors.h"

namespace tvk {

// The numbers by which the backend tells the two kinds of ranking event apart.
enum class RankingType { Timeline = 1, Progress = 2 };

struct TimelineEventTerms : EventTerms {
    void VisitFields(auto&& visit) {
        EventTerms::VisitFields(visit);
        visit("milestones", milestones);
    }

    std::string milestones;
};

struct ProgressEventTerms : TimelineEventTerms {
    void VisitFields(auto&& visit) {
        TimelineEventTerms::VisitFields(visit);
        visit("triggerPoint", triggerPoint);
        visit("eventName", eventName);
    }

    std::string triggerPoint;
    std::string eventName;
};

struct EventFinishedRawData {
    std::string id;
    int top = 0;
    std::string reward;
    std::string milestones;
    std::vector<std::string> topPlayerRawDatas;
    ENGINE_FIELDS(id, top, reward, milestones, topPlayerRawDatas)
};

// A ranking event whose reward the player can claim.
struct EventFinishedData {
    explicit EventFinishedData(const EventFinishedRawData& raw);

    std::string id;
    int top;
    std::string reward;
    std::string milestones;
    std::vector<RankedUser> topPlayerDatas;
    ENGINE_FIELDS(id, top, reward, milestones, topPlayerDatas)
};

// What can be done with a ranking event of either kind.
template <RankingType Type>
class RankingEvents {
public:
    using UserData = RankedUser;

    // Dropped without a trace when the last score left only a short while ago.
    static void UpdateScore(const std::string& eventId, int score);
    // Never dropped.
    static void
    UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score,
                                 engine::Callback<const std::vector<UserData>&> onComplete,
                                 ErrorCallback errorCallback = {});

    static void GetFinishEvents(engine::Callback<const std::vector<EventFinishedData>&> onComplete,
                                ErrorCallback errorCallback = {});
    static void ClaimReward(const std::string& eventId, engine::Callback<> onSuccess,
                            ErrorCallback errorCallback = {});

protected:
    static constexpr int TypeNumber = static_cast<int>(Type);
};

// Ranking events that begin when the player reaches a point of the game.
class TVKEventProgress final : public RankingEvents<RankingType::Progress> {
public:
    using EventRawData = EventOf<ProgressEventTerms, RewardTopRawData>;
    using EventData = EventOf<ProgressEventTerms, RewardTopData>;

    // Where there is no event, nothing is called.
    static void GetEventData(const std::string& triggerPoint,
                             engine::Callback<const EventData&> onEventExist,
                             ErrorCallback errorCallback = {});
};

// Ranking events that run by the calendar, among players of a like rating.
class TVKEventTimeline final : public RankingEvents<RankingType::Timeline> {
public:
    using EventRawData = EventOf<TimelineEventTerms, RewardTopRawData>;
    using EventData = EventOf<TimelineEventTerms, RewardTopData>;

    static void GetActiveEventsData(double ratingPoint,
                                    engine::Callback<const std::vector<EventData>&> onComplete,
                                    ErrorCallback errorCallback = {});
};

} // namespace tvk
