#pragma once

#include "playtest/Player.h"
#include "playtest/Script.h"

namespace playtest {

// Carries out one line of a script; docs/playtest.md lists the commands. A Failure names the line.
void RunLine(Player& player, const ScriptLine& line);

// The same for several lines, which include their files from that folder.
void RunText(Player& player, const std::string& text, const std::filesystem::path& folder = {});

} // namespace playtest
