#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Assets::Tamsel::Scripts {

using SheetRow = std::vector<std::string>;

// Splits a comma-separated sheet into rows of trimmed cells, leaving out blank lines. Between
// double quotes, commas and line breaks belong to the cell; two double quotes stand for one.
std::vector<SheetRow> ReadSheetRows(std::string_view sheet);

// Turns every kind of line ending into a line feed.
std::string WithLineFeeds(std::string_view text);

} // namespace Assets::Tamsel::Scripts
