// Mistreats the real game, and checks that it bears up. See docs/reliability.md.

#include "engine/log/Log.h"
#include "playtest/TemporaryFolder.h"
#include "torture/Trials.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace torture;

namespace {

using Trial = std::string (*)(const Round&);

// Copies a failed round's folder to a place named after trial and seed. It has to run while the
// round's temporary folder still exists. An earlier copy is removed first, since the recursive
// copy reports an error on files that are already there.
std::filesystem::path KeepEvidence(const std::string& trialName, const Round& round) {
    std::filesystem::path kept = std::filesystem::temp_directory_path() /
                                 fmt::format("ringlight-{}-{}", trialName, round.seed);
    std::filesystem::remove_all(kept);
    std::filesystem::copy(round.folder, kept, std::filesystem::copy_options::recursive);
    return kept;
}

// Takes the round by value, so the folder set here does not reach the caller's round. The
// temporary folder is declared outside the try and so is still there when the catch block copies
// it. An exception counts as one failed round, and the rounds after it are still played.
bool Passes(const std::string& trialName, Trial trial, Round round) {
    const playtest::TemporaryFolder folder;
    round.folder = folder.Path();
    try {
        const std::string summary = trial(round);
        std::cout << fmt::format("{} {}: passed: {}", trialName, round.seed, summary) << std::endl;
        return true;
    } catch (const std::exception& error) {
        std::cout << fmt::format("{} {}: FAILED: {}; its files are in {}", trialName, round.seed,
                                 error.what(), KeepEvidence(trialName, round).string())
                  << std::endl;
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    // The keys are also the names the command line accepts, so a trial added here can be chosen at
    // once.
    const std::map<std::string, Trial> trials{{"kill", KillRound},
                                              {"monkey", MonkeyRound},
                                              {"fuzz-readers", ReaderFuzzRound},
                                              {"fuzz-game", GameFuzzRound},
                                              {"backend", BackendRound}};
    std::string trialName;
    Round round;
    int rounds = 1;
    bool isVerbose = false;

    CLI::App commandLine("Mistreats Ringlight, and checks that it bears up.");
    // Applies to options added after it, so it has to come first for the help to show the defaults
    // held in Round.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("trial", trialName)->required()->check(CLI::IsMember(trials));
    commandLine.add_option("--seed", round.seed, "That of the first round; the others count on");
    // Zero rounds would end with no failures and count as success.
    commandLine.add_option("--rounds", rounds, "How many")->check(CLI::PositiveNumber);
    commandLine.add_option("--frame", round.frameSeconds, "The length of a frame, in seconds")
        ->check(CLI::Range(0.001, 1.0));
    commandLine.add_option("--kills", round.kills, "kill: in each round");
    commandLine.add_option("--lost-seconds", round.lostSeconds, "kill: the progress it may cost");
    commandLine.add_option("--minutes", round.minutes, "monkey: the simulated play in each round");
    commandLine.add_option("--cases", round.cases, "fuzz-readers: the inputs in each round");
    commandLine.add_flag("--verbose", isVerbose, "Prints all of the game's log, not only errors");
    CLI11_PARSE(commandLine, argc, argv);

    // Set before the first round, so that processes forked by the trials inherit it.
    engine::Log::SetPrintedLevel(isVerbose ? engine::LogLevel::Info : engine::LogLevel::Error);
    int failures = 0;
    // The seed counts up with the rounds: --seed 5 --rounds 3 plays 5, 6 and 7, and each can be
    // repeated alone by its seed.
    for (int played = 0; played < rounds; ++played, ++round.seed) {
        failures += Passes(trialName, trials.at(trialName), round) ? 0 : 1;
    }
    std::cout << fmt::format("{} of {} rounds failed\n", failures, rounds);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
