// Measures the game's speed and memory on a late-game save. See docs/performance.md.

#include "bench/Gauges.h"
#include "bench/Statistics.h"
#include "bench/Trials.h"
#include "engine/log/Log.h"
#include "playtest/Player.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>

using namespace bench;
using engine::Json;

namespace {

// With neither hours nor a trial, the program runs the whole set. Hours take precedence over a
// trial.
struct Arguments {
    bool isBrief = false;
    int hours = 0;
    std::string trial;
    // Stands in when --started is not given. It is read after the process has begun, so launch
    // figures then leave out the very start.
    double started = WallSeconds();
};

// Runs one trial in this process. The fixed names are looked up first, and any other word must be
// the name of a PopupId.
Json RunTrialHere(const Arguments& arguments) {
    const bool isBrief = arguments.isBrief;
    const std::map<std::string, std::function<Json()>> trials = {
        {"hype", [&] { return MeasureHype(isBrief ? 1 : 60); }},
        {"tap", [&] { return MeasureTap(isBrief ? 2 : 21); }},
        {"speedup", [&] { return MeasureSpeedup(isBrief ? 1 : 600); }},
        {"blank", MeasureBlankWindow},
        {"window", [&] { return MeasureWindow(arguments.started, isBrief); }},
    };
    if (const auto trial = trials.find(arguments.trial); trial != trials.end()) {
        return trial->second();
    }
    if (const auto screen = engine::TryParseEnum<PopupId>(arguments.trial)) {
        return MeasureFirstOpening(*screen);
    }
    throw playtest::Failure(fmt::format("'{}' is neither a trial nor a screen", arguments.trial));
}

// Starts this program again, so that each trial begins as cold as the game does.
Json RunTrial(const std::string& trial, bool isBrief) {
    // The shell would make /proc/self mean itself, so the path carries this process's own id. With
    // `exec` the program replaces the shell, and pclose gets its exit status directly. The clock
    // is read just before the start, so that the launch figures include starting the process.
    const std::string command =
        fmt::format("exec /proc/{}/exe --trial {} --started {} {}", getpid(), trial, WallSeconds(),
                    isBrief ? "--brief" : "");
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // Reads until the child closes its output. Calling pclose sooner could leave the child writing
    // into a pipe that nobody reads.
    for (int letter = 0; pipe != nullptr && (letter = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(letter);
    }
    if (pipe == nullptr || pclose(pipe) != EXIT_SUCCESS) {
        throw playtest::Failure(fmt::format("the trial '{}' failed", trial));
    }
    // The child's standard output must be one JSON value and nothing else. Its errors go to
    // standard error, which is not captured.
    Json figures = Json::Parse(output);
    // Progress goes to standard error, which keeps this program's own output a single JSON object
    // too.
    std::cerr << trial << ": " << figures.ToString() << '\n';
    return figures;
}

// Every screen gets a process of its own, as an opening is a first one just once. One that fails
// to open throws in RunTrial and ends the whole run.
double SlowestOpening(bool isBrief) {
    double slowest = 0;
    for (const PopupId screen : isBrief ? std::vector{PopupId::HousePopup} : AllScreens()) {
        const Json figures = RunTrial(engine::EnumName(screen), isBrief);
        slowest = std::max(slowest, figures["slowest_frame_ms"].AsDouble());
    }
    return slowest;
}

// The trials run one after another, so they do not compete for the processor. These three results
// are kept because several figures are drawn from them. Memory is given as a difference: 300 MB in
// the game's window and 80 MB in a blank one make 220.
Json RunAllTrials(bool isBrief) {
    const Json hype = RunTrial("hype", isBrief);
    const Json window = RunTrial("window", isBrief);
    const Json blank = RunTrial("blank", isBrief);
    return Json::Object{
        {"frame_logic_p50_ms", hype["frame_logic_p50_ms"]},
        {"frame_logic_p99_ms", hype["frame_logic_p99_ms"]},
        {"draw_calls", hype["draw_calls"]},
        {"overdraw", hype["overdraw"]},
        {"tap_ms", RunTrial("tap", isBrief)["tap_ms"]},
        {"screen_open_ms", SlowestOpening(isBrief)},
        {"launch_s", window["launch_s"]},
        {"memory_over_blank_mb",
         window["resident_mb"].AsDouble() - blank["resident_mb"].AsDouble()},
        {"paused_cpu_percent", window["paused_cpu_percent"]},
        {"simulated_speedup", RunTrial("speedup", isBrief)["simulated_speedup"]},
    };
}

// Sound is mixed but not heard, and without a display the window is drawn but not shown.
void ChooseDevices() {
    // The last argument, 0, keeps a value that is already set, so the caller can still choose a
    // real device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App commandLine("Measures Ringlight's speed and memory, and prints one JSON object.");
    commandLine.add_flag("--brief", arguments.isBrief, "Only shows that the trials work");
    commandLine
        .add_option("--hours", arguments.hours,
                    "Plays so many simulated hours instead, and gives the figures of each")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--trial", arguments.trial,
                           "Runs only this: hype, tap, speedup, window, blank or a screen's id");
    // An empty group hides the option from the help. RunTrial passes it to the processes it
    // starts.
    commandLine.add_option("--started", arguments.started)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    // Before any trial, since the drivers are chosen when SDL starts. The processes that RunTrial
    // starts inherit the variables.
    ChooseDevices();
    engine::Log::SetPrintedLevel(engine::LogLevel::Error);
    try {
        // Hours and a named trial are measured in this process, while the whole set starts one for
        // each trial.
        const Json figures = arguments.hours > 0       ? MeasureDay(arguments.hours)
                             : arguments.trial.empty() ? RunAllTrials(arguments.isBrief)
                                                       : RunTrialHere(arguments);
        // The figures of child processes arrive rounded already. Rounding again tidies what the
        // subtraction in RunAllTrials leaves behind.
        std::cout << Rounded(figures).ToString(engine::JsonStyle::Indented) << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        // This status is how a parent in RunTrial learns that its trial failed.
        return EXIT_FAILURE;
    }
}
