#pragma once

#include "playtest/Player.h"
#include "playtest/TemporaryFolder.h"

namespace bench {

// Stores the save of a player in the last house, with every outfit, all the story seen and nearly
// every quest done, and tunes away what would interrupt a measurement: ads, prompts, the tutorial.
// The engine must be running and the game not yet launched.
void PrepareLateGame();

// That player's game on a simulated clock, in a data folder of its own.
class LateGame {
public:
    LateGame();

    playtest::Player& GetPlayer() { return _player; }

    // Lines of a playtest script.
    void Play(const std::string& lines);
    // Plays up to the main screen.
    void Launch();
    // Taps until the hype phase begins, with both boosters and the income gifts in effect.
    void WorkUpHype();
    void SitOutHype();

    static bool IsInHype();

private:
    playtest::TemporaryFolder _folder;
    playtest::Player _player;
};

} // namespace bench
