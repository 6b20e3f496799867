// Plays a script against the real game, with no window. See docs/playtest.md.

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/samples/Samples.h"
#include "engine/render/Renderer.h"
#include "playtest/Commands.h"
#include "playtest/Line.h"
#include "playtest/Script.h"
#include "playtest/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

using namespace playtest;

namespace {

// The fixed seed makes two runs of a script draw the same chances unless `--seed` changes it.
struct Arguments {
    engine::ApplicationOptions options{.seed = 1};
    std::filesystem::path script;
    bool playsSamples = false;
    bool isStrict = false;
    bool isQuiet = false;
    bool drawsFrames = false;
};

// Parses a Line of its own, so a line that is not `kill` is still whole when RunLine gets it.
bool IsKill(const ScriptLine& line) {
    return Line(line.text).Accept("kill");
}

// A run ends at a `restart` or a `kill`.
bool IsRunEnd(const ScriptLine& line) {
    return Line(line.text).Accept("restart") || IsKill(line);
}

// Plays up to the end of the run, or of the script. A run that is killed ends its process here.
void PlayOneRun(const Arguments& arguments, Script& script, bool isOwnProcess) {
    Player player(arguments.options, arguments.playsSamples ? SamplesProgram() : GameProgram());
    if (arguments.drawsFrames) {
        // The step comes first, so that the picture is built from the state that the frame has
        // just reached.
        player.SetFrameRunner([](const std::function<void()>& step) {
            step();
            engine::Renderer::Prepare();
        });
    }
    auto next = script.Next();
    // The line that ends the run is taken from the script but not passed to RunLine.
    for (; next && !IsRunEnd(*next); next = script.Next()) {
        RunLine(player, *next);
    }
    const bool isKilled = next && IsKill(*next);
    // Without a process of its own, a kill would take the whole tool down with it.
    if (isKilled && !isOwnProcess) {
        throw Failure("'kill' needs a script file");
    }
    // The order matters here. Quitting comes before the strict check, so that errors logged on the
    // way out count, and Kill comes after it, since nothing following it would run.
    if (!isKilled) {
        player.Quit();
    }
    if (arguments.isStrict && !player.Errors().empty()) {
        throw Failure("an error was logged that the script did not expect: " + player.Errors()[0]);
    }
    if (isKilled) {
        player.Kill();
    }
}

// Each run gets a process of its own, as a real restart does, so that no static state survives.
int PlayRuns(const Arguments& arguments) {
    Script script(arguments.script);
    if (arguments.script == "-") {
        PlayOneRun(arguments, script, false);
        // A `kill` has thrown by now, so lines left over mean that the run stopped at a `restart`.
        // One on the very last line passes, as nothing follows it.
        if (script.Next()) {
            throw Failure("'restart' needs a script file");
        }
        return EXIT_SUCCESS;
    }
    // A script of A, `restart`, B takes two turns. One that ends in `restart` still gets a last
    // run with no lines.
    for (bool hasMore = true; hasMore;) {
        const pid_t child = fork();
        if (child == 0) {
            // Has the kernel kill the game if this tool dies first, so that no run is left behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            PlayOneRun(arguments, script, true);
            return EXIT_SUCCESS;
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0) {
            throw Failure("no process can be started for the game");
        }
        // Any death by signal counts as a crash, so a `kill` line has to end its process with a
        // plain successful exit for the script to go on.
        if (WIFSIGNALED(status)) {
            throw Failure(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
        }
        // The child has already printed its error in main, so only its status is handed on and
        // later runs are not played.
        if (WEXITSTATUS(status) != EXIT_SUCCESS) {
            return WEXITSTATUS(status);
        }
        // The child moved only its own copy of the script, so the parent skips the lines of that
        // run itself.
        auto next = script.Next();
        while (next && !IsRunEnd(*next)) {
            next = script.Next();
        }
        hasMore = next.has_value();
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App commandLine("Plays a script against Ringlight, with no window, on a simulated clock.");
    AddWindowOptions(commandLine, arguments.options);
    commandLine
        .add_option("--overlay", arguments.options.overlayFolder,
                    "Files here replace packaged assets of the same address")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--seed", arguments.options.seed, "Seeds all chance (default 1)");
    commandLine.add_flag("--samples", arguments.playsSamples,
                         "Plays the SDK's samples in place of the game");
    commandLine.add_flag("--strict", arguments.isStrict, "Fails on an unexpected error line");
    commandLine.add_flag("--quiet", arguments.isQuiet, "Logs only warnings and errors");
    commandLine.add_flag("--draw", arguments.drawsFrames,
                         "Builds every frame's picture, as the window does, without showing it");
    commandLine.add_option("script", arguments.script, "A file, or - for standard input")
        ->required();
    // On a bad argument or `--help` this macro returns from main.
    CLI11_PARSE(commandLine, argc, argv);

    if (arguments.isQuiet) {
        engine::Log::SetPrintedLevel(engine::LogLevel::Warning);
    }
    try {
        // Declared outside the `if`, so that the folder lasts until PlayRuns is done.
        std::optional<TemporaryFolder> temporary;
        if (arguments.options.dataFolder.empty()) {
            arguments.options.dataFolder = temporary.emplace().Path();
        }
        if (arguments.playsSamples) {
            arguments.options.dataFolder /= SamplesSubfolder;
        }
        return PlayRuns(arguments);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
