#pragma once

#include "playtest/bot/Temperament.h"

#include <string>
#include <vector>

// What the game's balance promises. docs/balance.md says it in words.
namespace playtest {

class Diary;

// The chapters, quests, ranks and outfits that such a player should have by the end, and has not.
std::vector<std::string> MissingContent(Temperament temperament);

// A sentence for each target that a whole run has missed.
std::vector<std::string> MissedTargets(const Diary& diary, Temperament temperament);

} // namespace playtest
