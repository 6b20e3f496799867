/*
 * Plays script lines on a Player and records each one in the round's transcript before running it.
 * The transcript is opened for appending, so later sittings on the same folder continue it.
 */
#include "torture/Sitting.h"

#include "app/Game.h"
#include "engine/values/Text.h"
#include "playtest/Commands.h"
#include "playtest/Sight.h"
#include "torture/Process.h"

using playtest::Failure;

namespace torture {

namespace {

constexpr int LongestLaunchSeconds = 120;

constexpr std::array ExpectedErrors{
    "Simulated failure",
    "Internal Server Error",
    "Request timeout",
    "Network is unreachable",
    "[Ads][MAX] Initialization failed to start.",
    "[Splash] The ad mediation has not started",
    "[Splash] The launch ad has not closed",
};

bool IsExpected(const std::string& error) {
    return std::ranges::any_of(ExpectedErrors,
                               [&](const char* part) { return engine::Contains(error, part); });
}

bool HasLeftTheSplash() {
    using enum PopupId;
    return std::ranges::any_of(std::array{GamePlayUI, SetNamePopup, StoryPopup, StoryLitePopup},
                               playtest::HasPopupFinishedShowing);
}

} // namespace

Sitting::Sitting(const Round& round)
    : _transcript(round.folder / "transcript.play", std::ios::app),
      _player({.dataFolder = DataFolder(round),
               .overlayFolder = OverlayFolder(round),
               .seed = round.seed},
              GameProgram()) {
    Do("frame {}", round.frameSeconds);
}

void Sitting::Include(std::string_view setUp) {
    Do("include {}/{}.play", SourcePath("tests/play/setups").string(), setUp);
}

void Sitting::Launch() {
    Do("start");
    for (int second = 0; !HasLeftTheSplash(); ++second) {
        // The splash is checked before the limit, so a launch that finishes during the 120th wait
        // still passes.
        if (second == LongestLaunchSeconds) {
            throw Failure("the game does not get past its splash screen");
        }
        Do("wait 1");
    }
}

void Sitting::Quit() {
    // Written for a replay but not run here: it leads from this sitting to the next, while the
    // player is quit directly.
    _transcript << "restart" << std::endl;
    _player.Quit();
}

void Sitting::RequireNoErrors() {
    // Expected errors are removed from the player's own list. Others stay, so a later call throws
    // again.
    std::erase_if(_player.Errors(), IsExpected);
    if (!_player.Errors().empty()) {
        throw Failure("the game logged an error: " + _player.Errors().front());
    }
}

void Sitting::Run(const std::string& line) {
    Process::ShowLife();
    // Flushed before the line runs, so a crash or kill leaves the line that was under way at the
    // end of the transcript.
    _transcript << line << std::endl;
    playtest::RunText(_player, line);
}

std::filesystem::path SourcePath(std::string_view path) {
    // An absolute path would replace the source folder, so pass a relative one.
    return std::filesystem::path(SOURCE_FOLDER) / path;
}

} // namespace torture
