#include "desktop/backend/EndpointFamily.h"
#include "desktop/backend/Endpoints.h"
#include "engine/time/WallClock.h"
#include "engine/values/NumberText.h"
#include "sdk/account/RankingEvents.h"
#include "sdk/account/TVKEXPRanking.h"
#include "sdk/account/TVKLeaderboadSeason.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace desktop {
namespace {

using engine::Json;
using Season = tvk::TVKLeaderboadSeason;

constexpr const char* PastSeason = "season-0";
constexpr const char* Prize = "ticket:10";
constexpr int BotSeconds = 600;

struct Contestant {
    const char* name;
    const char* countryCode;
    const char* country;
    std::int64_t score = 0;
    bool isSelf = false;
};

constexpr Contestant Self{"You", "US", "United States", 0, true};
constexpr Contestant Rivals[] = {
    {"Mochi", "JP", "Japan", 9200},        {"Juniper", "US", "United States", 7450},
    {"Linh", "VN", "Vietnam", 5100},       {"Colette", "FR", "France", 2800},
    {"Scout", "US", "United States", 900}, {"Haneul", "KR", "South Korea", 120},
};

// Who is on a leaderboard beside the player. Here they have no friends.
enum class Scope { World, Country, Friends };

std::vector<Contestant> Standings(std::int64_t ownScore, Scope scope = Scope::World) {
    std::vector<Contestant> standings;
    std::ranges::copy_if(Rivals, std::back_inserter(standings), [scope](const Contestant& rival) {
        const bool isCompatriot = std::string_view(rival.countryCode) == Self.countryCode;
        return scope == Scope::World || (scope == Scope::Country && isCompatriot);
    });
    standings.emplace_back(Self).score = ownScore;
    std::ranges::stable_sort(standings, std::greater(), &Contestant::score);
    return standings;
}

tvk::LeaderboardInfoRaw Leaderboard(std::int64_t ownScore, Scope scope = Scope::World) {
    tvk::LeaderboardInfoRaw board;
    board.username = Self.name;
    board.countryCode = Self.countryCode;
    board.countryName = Self.country;
    board.score = ownScore;
    for (const Contestant& each : Standings(ownScore, scope)) {
        board.leaderboard.push_back(fmt::format("{0}|{1}|{2}|{2}||{3}{4}", each.countryCode,
                                                each.country, each.name, each.score,
                                                each.isSelf ? "|0" : ""));
        ++board.limit;
        if (each.isSelf) {
            board.rank = board.limit;
        }
    }
    return board;
}

std::vector<std::string> EventEntries(std::int64_t ownScore) {
    std::vector<std::string> entries;
    for (const Contestant& each : Standings(ownScore)) {
        entries.push_back(
            fmt::format("{0}|{0}||{1}{2}", each.name, each.score, each.isSelf ? "|0" : ""));
    }
    return entries;
}

std::int64_t TicksInDays(double days) {
    return (engine::WallClock::UtcNow() + engine::TimeSpan::FromDays(days)).Ticks();
}

template <class RawEvent>
RawEvent RunningEvent(std::string id) {
    RawEvent event;
    event.id = std::move(id);
    event.scoreType = "followers";
    event.endTime = TicksInDays(3);
    event.endClaimTime = TicksInDays(5);
    event.rewards = {{"1|1", "ticket:50"}, {"2|10", Prize}};
    return event;
}

BackendReply ActiveSeasons(const BackendRequest&) {
    return JsonReply(std::vector{RunningEvent<Season::EventRawData>("season-1")});
}

BackendReply PastSeasons(const BackendRequest&) {
    const Season::EventRankingFinishedRawData season{TicksInDays(-11), TicksInDays(-4),
                                                     TicksInDays(-2), Leaderboard(0).leaderboard};
    return JsonReply(std::vector{season});
}

BackendReply ActiveEvents(const BackendRequest& request) {
    if (request.Query("rankingType") == "1") {
        return JsonReply(
            std::vector{RunningEvent<tvk::TVKEventTimeline::EventRawData>("timeline-1")});
    }
    auto event = RunningEvent<tvk::TVKEventProgress::EventRawData>("progress-1");
    event.triggerPoint = request.Query("triggerPoint");
    event.eventName = "Rising Star";
    return JsonReply(event);
}

BackendReply Bots(const BackendRequest&) {
    std::vector<tvk::RankingEXPDataItem> bots;
    for (const Contestant& rival : Rivals) {
        bots.push_back({rival.name, rival.name, "", static_cast<int>(rival.score), BotSeconds});
    }
    return JsonReply(bots);
}

// The player's scores and claims in this run. Each kind of contest has one that has just ended.
class Contests final {
public:
    BackendReply Global(const BackendRequest& request) { return Board(request, Scope::World); }
    BackendReply Country(const BackendRequest& request) { return Board(request, Scope::Country); }
    BackendReply Friends(const BackendRequest& request) { return Board(request, Scope::Friends); }

    BackendReply UpdateScore(const BackendRequest& request) {
        const Json update = request.Document();
        const std::string eventId = update.Contains("eventId") ? update["eventId"].AsString() : "";
        _scores[eventId] = update["score"].AsInt64();
        return Acknowledge(request);
    }

    BackendReply UpdateScoreAndList(const BackendRequest& request) {
        const std::int64_t score = engine::TryParseInt64(request.Query("score")).value();
        _scores[request.LastSegment()] = score;
        return JsonReply(EventEntries(score));
    }

    BackendReply FinishedSeasons(const BackendRequest&) {
        const tvk::LeaderboardInfoRaw board = Leaderboard(0);
        return UnlessClaimed(
            Season::EventFinishedRawData{PastSeason, board.rank, Prize, board.leaderboard});
    }

    BackendReply FinishedEvents(const BackendRequest& request) {
        const char* id = request.Query("rankingType") == "1" ? "timeline-0" : "progress-0";
        return UnlessClaimed(
            tvk::EventFinishedRawData{id, Leaderboard(0).rank, Prize, "", EventEntries(0)});
    }

    BackendReply Claim(const BackendRequest& request) {
        return Confirmation(_claimed.insert(request.LastSegment()).second);
    }

private:
    // The leaderboard that never ends is the event without an id.
    BackendReply Board(const BackendRequest& request, Scope scope) {
        return JsonReply(Leaderboard(_scores[request.Query("eventId")], scope));
    }

    template <class Finished>
    BackendReply UnlessClaimed(const Finished& event) const {
        return JsonReply(std::vector<Finished>(_claimed.contains(event.id) ? 0 : 1, event));
    }

    std::map<std::string, std::int64_t> _scores;
    std::set<std::string> _claimed;
};

} // namespace

void AddRankingEndpoints() {
    const EndpointFamily<Contests> board("/api/leaderboard/");
    board.Add("leaderboard", "GET", "global", &Contests::Global);
    board.Add("leaderboard", "GET", "country", &Contests::Country);
    board.Add("leaderboard", "POST", "friend", &Contests::Friends);
    board.Add("leaderboardScore", "POST", "update", &Contests::UpdateScore);

    const EndpointFamily<Contests> season("/api/leaderboardseason/");
    season.Add("seasons", "GET", "events", ActiveSeasons);
    season.Add("finishedSeasons", "GET", "finishes", &Contests::FinishedSeasons);
    season.Add("pastSeasons", "GET", "ranking-finish", PastSeasons);
    season.Add("seasonLeaderboard", "GET", "leaderboard", &Contests::Global);
    season.Add("seasonLeaderboard", "GET", "leaderboard-in-country", &Contests::Country);
    season.Add("seasonScore", "POST", "update", &Contests::UpdateScore);
    season.Add("seasonClaim", "GET", "claim/*", &Contests::Claim);

    const EndpointFamily<Contests> ranking("/api/sdk/ranking/");
    ranking.Add("rankingEvents", "GET", "events", ActiveEvents);
    ranking.Add("finishedEvents", "GET", "finishes", &Contests::FinishedEvents);
    ranking.Add("eventScore", "POST", "updatescore", &Contests::UpdateScore);
    ranking.Add("eventLeaderboard", "POST", "leaderboard/*", &Contests::UpdateScoreAndList);
    ranking.Add("eventClaim", "GET", "claim/*", &Contests::Claim);

    LocalBackend::Add({"bots", "GET", "/api/expranking/bots", Access::SignedIn, Bots});
    LocalBackend::Add({"botRaceEnd", "POST", "/api/expranking/end", Access::SignedIn, Acknowledge});
}

} // namespace desktop
