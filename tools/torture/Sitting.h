#pragma once

#include "playtest/Player.h"
#include "torture/Trials.h"

#include <fmt/core.h>

#include <fstream>

namespace torture {

// One run of the game on a round's data folder, played by lines of script. The lines of all of a
// round's sittings make up its transcript, which the playtest tool can play again.
class Sitting {
public:
    explicit Sitting(const Round& round);

    static std::filesystem::path DataFolder(const Round& round) { return round.folder / "data"; }
    static std::filesystem::path OverlayFolder(const Round& round) {
        return round.folder / "overlay";
    }

    playtest::Player& GetPlayer() { return _player; }

    template <class... Args>
    void Do(fmt::format_string<Args...> line, Args&&... args) {
        Run(fmt::format(line, std::forward<Args>(args)...));
    }

    // One of the scripts' set-ups, such as "returning".
    void Include(std::string_view setUp);

    // Starts the game, and plays until the splash screen has given way.
    void Launch();
    void Quit();

    // Throws at any error line but those that report a failure which a trial brings about.
    void RequireNoErrors();

private:
    void Run(const std::string& line);

    std::ofstream _transcript;
    playtest::Player _player;
};

// A path in the source tree.
std::filesystem::path SourcePath(std::string_view path);

} // namespace torture
