#pragma once

#include "playtest/Line.h"
#include "playtest/Player.h"

namespace playtest {

// Carries out one line of a script; docs/playtest.md lists the commands. Throws when it fails.
void RunCommand(Player& player, Line& line);

} // namespace playtest
