/*
 * Measures play on the simulated clock: the frame costs of a hype phase, the cost of a tap, how
 * far simulated time outruns the wall clock, and hourly figures over a long session. Every trial
 * launches a LateGame of its own and drives it with script lines. Where costs are wanted frame by
 * frame, a FrameMeter hands them to a callback that sorts them into lists while the game plays.
 * Those lists are then reduced to medians and percentiles, which throw if a list stayed empty.
 */
#include "bench/FrameMeter.h"
#include "bench/Gauges.h"
#include "bench/LateGame.h"
#include "bench/Statistics.h"
#include "bench/Trials.h"
#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

using namespace engine;

namespace bench {

namespace {

constexpr double HourSeconds = 3600;

// The frames of so much of a hype phase, or of all of it if it is shorter.
std::vector<FrameCost> PlayHype(LateGame& game, double seconds) {
    FrameMeter meter(game.GetPlayer());
    game.Play("wait 0.5");

    // The phase begins in the middle of a press, and its opening counts too.
    std::vector<FrameCost> frames;
    // Set before WorkUpHype, which returns once the phase has begun: set after it, the callback
    // would miss the frame in which the phase opens.
    meter.onFrame = [&](const FrameCost& frame) {
        if (LateGame::IsInHype()) {
            frames.push_back(frame);
        }
    };
    game.WorkUpHype();
    // Running out of time is as good an end as the phase ending, so the result does not matter.
    // With 5 seconds asked, a longer phase is cut there and a shorter one ends the wait early.
    std::ignore = game.GetPlayer().WaitUntil([] { return !LateGame::IsInHype(); }, seconds);
    return frames;
}

// The field may be a pointer to a member or a function of the frame, as std::invoke takes both.
// The functions reach figures nested in `drawing`.
std::vector<double> Column(const std::vector<FrameCost>& frames, auto field) {
    std::vector<double> column;
    for (const FrameCost& frame : frames) {
        column.push_back(std::invoke(field, frame));
    }
    return column;
}

// What an eager player does every few minutes.
void PlayRound(LateGame& game) {
    game.WorkUpHype();
    game.SitOutHype();
    game.Play(R"(
        press Donation
        press ClaimDonatePopup/Claim
        press Room
        press HousePopup/Close
        press Skills
        press SkillPopup/Close
        press Closet
        press ClosetPopup/Close
        press Quests
        press TaskPopup/Close
        press Settings
        press SettingPopup/Close
    )");
}

void PlayRounds(LateGame& game, double seconds) {
    constexpr double RoundSeconds = 300;
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        // A round that finishes early is filled up with waiting to 300 seconds, so 3600 seconds
        // hold 12 rounds. The last one is padded to the end at most: of 700 seconds, the third
        // round gets 100.
        const double roundEnd = std::min(Time::Real() + RoundSeconds, end);
        PlayRound(game);
        game.GetPlayer().Wait(roundEnd - Time::Real());
    }
}

} // namespace

Json MeasureHype(double seconds) {
    LateGame game;
    game.Launch();
    // Long enough for the gifts to have come.
    game.Play("wait 90");
    const std::vector<FrameCost> frames = PlayHype(game, seconds);

    const std::vector<double> logic = Column(frames, &FrameCost::logicMs);
    const auto calls = [](const FrameCost& frame) { return frame.drawing.drawCalls; };
    const auto overdraw = [](const FrameCost& frame) { return frame.drawing.overdraw; };
    // A share of 1 gives the largest sample, so draw_calls, overdraw and slowest_frame_ms are the
    // worst frame's, each taken on its own and perhaps from different frames.
    return Json::Object{
        {"frame_logic_p50_ms", Median(logic)},
        {"frame_logic_p99_ms", Percentile(logic, 0.99)},
        {"draw_calls", static_cast<int>(Percentile(Column(frames, calls), 1))},
        {"overdraw", Percentile(Column(frames, overdraw), 1)},
        {"overdraw_p50", Median(Column(frames, overdraw))},
        {"step_p50_ms", Median(Column(frames, &FrameCost::stepMs))},
        {"slowest_frame_ms", Percentile(logic, 1)},
        {"frames", frames.size()},
    };
}

// A tap costs what the step that pays it takes beyond a step with no input.
Json MeasureTap(int count) {
    LateGame game;
    game.Launch();
    FrameMeter meter(game.GetPlayer());
    game.Play("wait 1");

    // Raised by an accepted tap and lowered by the next frame noted, so a step counts once as a
    // paying one however many taps it took.
    bool hasPaid = false;
    GameController::Instance()->InputHandler->ManualGameplayTapAccepted.Add(
        Callback<>::Unowned([&] { hasPaid = true; }));
    std::vector<double> payingSteps;
    std::vector<double> otherSteps;
    meter.onFrame = [&](const FrameCost& frame) {
        (std::exchange(hasPaid, false) ? payingSteps : otherSteps).push_back(frame.stepMs);
    };
    game.Play(fmt::format("taps 0.5 0.5 {} 1.05", count));
    // Median throws on an empty list, so a run in which no tap was accepted fails instead of
    // giving a figure.
    return Json::Object{{"tap_ms", Median(payingSteps) - Median(otherSteps)},
                        {"paid_taps", payingSteps.size()}};
}

Json MeasureSpeedup(double seconds) {
    LateGame game;
    game.Launch();
    // The speedup depends on this: the shorter the frame, the more steps a simulated second takes.
    game.GetPlayer().SetFrameSeconds(1.0 / 60);
    // Both clocks are read after the launch, which keeps loading out of the ratio.
    const double start = Time::Real();
    const double wallStart = WallSeconds();
    // The clock is checked between whole cycles, so the run may pass the end. The ratio therefore
    // uses the time that did pass: 620 simulated seconds in 10 real ones give 62, even if 600 were
    // asked.
    while (Time::Real() < start + seconds) {
        game.WorkUpHype();
        game.SitOutHype();
    }
    return Json::Object{
        {"simulated_speedup", (Time::Real() - start) / (WallSeconds() - wallStart)}};
}

Json MeasureDay(int hours) {
    constexpr double SampleSeconds = 5;
    // One game lives through all the hours, so whatever piles up in it shows as growth from one
    // sample to the next. The sampling itself adds a little play on top of each hour.
    LateGame game;
    game.Launch();
    Json::Array samples;
    for (int hour = 1; hour <= hours; ++hour) {
        PlayRounds(game, HourSeconds);
        game.WorkUpHype();
        const double frameMs = Median(Column(PlayHype(game, SampleSeconds), &FrameCost::logicMs));
        samples.emplace_back(Json::Object{
            {"hour", hour},
            {"frame_logic_p50_ms", frameMs},
            {"resident_mb", ResidentMegabytes()},
            {"heap_mb", HeapMegabytes()},
            {"components", Scenes::FindAll<Component>(Search::IncludeInactive).size()},
        });
    }
    return Json::Object{{"hours", std::move(samples)}};
}

} // namespace bench
