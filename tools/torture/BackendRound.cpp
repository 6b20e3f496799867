/*
 * Plays the game against a backend in trouble, then against a working one, to show that no
 * analytics event is lost and no frame blocks on the network. BackendRound picks the trouble from
 * the round and runs each half in a process of its own. Both halves mark the events that arrived
 * in the same Findings, which has to be visible across processes. The troubled half goes first,
 * because the second waits for whatever it left undelivered.
 */
#include "desktop/Journal.h"
#include "desktop/backend/LocalBackend.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "torture/Chance.h"
#include "torture/Process.h"
#include "torture/Sitting.h"

#include <bitset>
#include <thread>

using namespace engine;
using playtest::Failure;

namespace torture {

namespace {

using RealTime = std::chrono::duration<double>;

constexpr const char* EventName = "torture";
constexpr std::size_t EventCount = 60;
// An average: each pause is drawn from 0 to 1.5 seconds, so 60 events take about 45 seconds.
constexpr double SecondsBetweenEvents = 0.75;
constexpr double DeliverySeconds = 300.0;

// Half of what the slow backend takes, which leaves room for a slow disk.
constexpr RealTime LongestWaitInFrame{1.0};
// Lets the wire keep up with frames that are far shorter than they claim to be.
constexpr RealTime Breath{0.002};

// Nothing listens on this port.
constexpr const char* DeadHost = R"("http://127.0.0.1:1")";

// Every setting listed gets the same value, which is written as JSON because it goes straight into
// a `setting` line.
struct Trouble {
    const char* name;
    std::vector<const char*> settings;
    std::string_view value;
};

const std::vector<Trouble>& Troubles() {
    static const std::vector<Trouble> troubles{
        {"down", {"hosts.tvkConfig", "hosts.sso", "hosts.tvkProd", "hosts.tvkAnalytic"}, DeadHost},
        {"failing", {"backend.all"}, R"("fail")"},
        {"slow", {"backend.all"}, "2"},
        {"silent", {"backend.all"}, R"("stall")"},
        {"refusing", {"backend.all"}, R"({"result": "fail", "code": 401})"},
        {"talking nonsense", {"backend.all"}, R"({"body": "<html>\u0000\u00dd{[\"</html>"})"},
        {"failing with nonsense",
         {"backend.all"},
         R"({"result": "fail", "code": 418, "body": "{"})"},
    };
    return troubles;
}

// One bit for each event number, so an event delivered twice counts once.
struct Findings {
    std::bitset<EventCount> arrived;
    RealTime longestWait{};
};

// The time so far in which this thread was neither running nor queueing for a processor. Unlike a
// frame's length, it does not depend on how fast or busy the machine is.
RealTime TimeAsleep() {
    // The kernel gives both numbers in nanoseconds.
    std::int64_t running = 0;
    std::int64_t queueing = 0;
    if (!(std::ifstream("/proc/thread-self/schedstat") >> running >> queueing)) {
        throw Failure("this kernel does not tell how a thread spends its time");
    }
    // Only the difference between two calls on the same thread means anything. If 30 ms pass with
    // 10 running and 5 queueing, the thread slept for 15.
    return std::chrono::steady_clock::now().time_since_epoch() -
           std::chrono::nanoseconds(running + queueing);
}

// Marking an event again changes nothing, so this may be called as often as needed. A number of 60
// or more would make set() throw.
void NoteArrivals(Findings& findings) {
    for (const desktop::JournalEntry& event : desktop::Journal::Events("backend", EventName)) {
        findings.arrived.set(std::stoul(event.Param("number")));
    }
}

void PlayWatched(Sitting& sitting, double seconds, Findings& findings) {
    Process::ShowLife();
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        const RealTime before = TimeAsleep();
        sitting.GetPlayer().Step();
        findings.longestWait = std::max(findings.longestWait, TimeAsleep() - before);
        if (findings.longestWait > LongestWaitInFrame) {
            throw Failure(fmt::format("a frame waited {:.1f} s", findings.longestWait.count()));
        }
        // Outside the measured stretch, so this sleep is not taken for a wait of the frame.
        std::this_thread::sleep_for(Breath);
    }
}

void Begin(Sitting& sitting, const Trouble& trouble) {
    for (const char* setting : trouble.settings) {
        sitting.Do("setting {} {}", setting, trouble.value);
    }
    // The client looks its hosts up only as it starts.
    if (trouble.value == DeadHost && sitting.GetPlayer().HasStarted()) {
        desktop::LocalBackend::Stop();
    }
}

void PlayInTrouble(const Round& round, const Trouble& trouble, bool isFromLaunch,
                   Findings& findings) {
    Sitting sitting(round);
    // The date is read before the clock is switched and set again afterwards, so the game carries
    // on from the same day.
    sitting.Include("returning");
    // On the simulated clock a frame waits for the wire on purpose.
    const DateTime now = WallClock::UtcNow();
    Time::Start(false);
    WallClock::Set(now);

    Chance chance(round.seed);
    // Gives 15 to 44, so at least 15 events come before this point and at least 16 from it on.
    const std::size_t firstInTrouble = chance.Below(EventCount / 2) + EventCount / 4;
    if (isFromLaunch) {
        Begin(sitting, trouble);
    }
    sitting.Do("start");
    for (std::size_t number = 0; number < EventCount; ++number) {
        // A round in trouble from launch passes here too and applies the same settings again.
        if (number == firstInTrouble) {
            Begin(sitting, trouble);
        }
        PlayWatched(sitting, chance.Between(0.0, 2 * SecondsBetweenEvents), findings);
        tvk::TVKAnalytics::LogEvent(EventName, {{"number", number}});
        if (chance.OneIn(EventCount / 2)) {
            sitting.Do("away 5");
        }
    }
    // The trouble must not have cost the player the main screen.
    sitting.Do("expect popup GamePlayUI");
    sitting.Quit();
    // Comes after quitting, so that events sent on the way out are counted.
    NoteArrivals(findings);
}

void PlayUntilDelivered(const Round& round, Findings& findings) {
    Sitting sitting(round);
    sitting.Include("quiet");
    sitting.Launch();
    // If everything arrived in the first half, the game is only launched and quit.
    while (!findings.arrived.all()) {
        if (Time::Real() > DeliverySeconds) {
            throw Failure(
                fmt::format("{} events were lost", EventCount - findings.arrived.count()));
        }
        sitting.Do("wait 1");
        NoteArrivals(findings);
    }
    sitting.Quit();
    // Asked of this half alone, since a backend in trouble may well cause logged errors.
    sitting.RequireNoErrors();
}

} // namespace

std::string BackendRound(const Round& round) {
    const Trouble& trouble = round.KindFrom(Troubles());
    const bool isFromLaunch = round.seed % 2 == 0;
    const auto findings = MakeShared<Findings>();
    Process([&] { PlayInTrouble(round, trouble, isFromLaunch, *findings); }).Join();
    // Must be counted between the two halves, as the second fills in the missing bits. With 41
    // arrived, 19 were kept.
    const std::size_t stored = EventCount - findings->arrived.count();
    Process([&] { PlayUntilDelivered(round, *findings); }).Join();
    return fmt::format("{} from {}, {} of {} events kept for the next run, longest wait {:.0f} ms",
                       trouble.name, isFromLaunch ? "the launch" : "mid-game", stored, EventCount,
                       findings->longestWait.count() * 1000);
}

} // namespace torture
