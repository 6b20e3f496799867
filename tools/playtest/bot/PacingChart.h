#pragma once

#include <string>

namespace playtest {

class Diary;

// A whole run as an SVG picture: income and followers over the hours of play, on a band for each
// house, above a tick for every rank, chapter and quest.
std::string DrawPacingChart(const Diary& diary, std::string_view title);

} // namespace playtest
