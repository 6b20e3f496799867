/*
 * Gives the parse states typed access to one row: every reader goes through Text, so cells are
 * cleaned in one place, and bad content comes back as none for the caller to report.
 */
#include "data/sheets/SheetLine.h"

#include "engine/log/Log.h"
#include "engine/values/Text.h"

#include <algorithm>

std::string SheetLine::Text(int column) const {
    const std::string_view cell = DataBuildUtility::GetCell(_row, column);
    // A byte order mark sticks to the first cell of a file and would keep its header from
    // matching.
    return std::string(engine::Trim(engine::WithoutByteOrderMark(cell)));
}

bool SheetLine::IsHeader(int column, Names names) const {
    // The names must be given in normalized form, such as "no" for "No.".
    return std::ranges::count(names, DataBuildUtility::NormalizeHeader(Text(column))) > 0;
}

int SheetLine::FindHeader(Names names) const {
    // Goes from right to left, so the last of several equal headers wins. A row without cells
    // gives NoColumn at once.
    int column = Size() - 1;
    while (column != NoColumn && !IsHeader(column, names)) {
        --column;
    }
    return column;
}

bool SheetLine::Reads(int column, std::string_view text) const {
    return engine::EqualsIgnoreCase(Text(column), text);
}

std::optional<int> SheetLine::Int(int column, int least, std::optional<int> whenBlank) const {
    if (IsBlank(column)) {
        return whenBlank;
    }
    const std::optional<int> value = DataBuildUtility::TryParseInt(Text(column));
    return value && *value >= least ? value : std::nullopt;
}

std::optional<std::string> SheetLine::Amount(int column) const {
    return DataBuildUtility::TryNormalizeBigIntegerString(Text(column));
}

std::optional<int> SheetLine::Rate(int column) const {
    return DataBuildUtility::TryParsePercentage(Text(column));
}

std::optional<float> SheetLine::Seconds(int column) const {
    const std::optional<float> value =
        IsBlank(column) ? 0.0f : DataBuildUtility::TryParseFloat(Text(column));
    return value && *value >= 0 ? value : std::nullopt;
}

void SheetLine::Warn(std::string_view problem) const {
    engine::Log::Warning("{} Row: {}", problem, engine::Join(_row, ", "));
}
