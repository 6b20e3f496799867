#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The ways in which the game is mistreated; docs/reliability.md describes them. A trial is a series
// of rounds that have nothing in common, and neighbouring seeds give rounds of different kinds.
namespace torture {

struct Round {
    std::uint64_t seed = 1;
    // Empty at first, and kept if the round fails.
    std::filesystem::path folder;

    int kills = 10;
    // How much of the progress before a kill may be missing after it.
    double lostSeconds = 1.0;
    double minutes = 30.0;
    double frameSeconds = 1.0 / 30;
    int cases = 1000;

    template <class List>
    const auto& KindFrom(const List& kinds) const {
        return kinds[seed % std::size(kinds)];
    }
};

// Each plays one round and says in a few words what it did, or throws playtest::Failure.
std::string KillRound(const Round& round);
std::string MonkeyRound(const Round& round);
std::string ReaderFuzzRound(const Round& round);
std::string GameFuzzRound(const Round& round);
std::string BackendRound(const Round& round);

} // namespace torture
