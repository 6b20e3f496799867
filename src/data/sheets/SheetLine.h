#pragma once

#include "data/sheets/DataBuildUtility.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// One row of a sheet, as the table parsers read it: by trimmed cells.
class SheetLine final {
public:
    // The names that a column answers to, after DataBuildUtility::NormalizeHeader.
    using Names = std::initializer_list<std::string_view>;

    static constexpr int NoColumn = -1;

    explicit SheetLine(const SheetRow& row) : _row(row) {}

    bool IsEmpty() const { return DataBuildUtility::IsEmptyRow(_row); }
    int Size() const { return static_cast<int>(_row.size()); }
    std::string Text(int column) const;
    bool IsBlank(int column) const { return Text(column).empty(); }

    // Headers. Of two cells with one name, the later is found.
    bool IsHeader(int column, Names names) const;
    int FindHeader(Names names) const;
    // Compares the cell as it stands, in any case.
    bool Reads(int column, std::string_view text) const;

    // None for a cell that cannot be read or is below `least`; `whenBlank` for a blank one.
    std::optional<int> Int(int column, int least = INT32_MIN,
                           std::optional<int> whenBlank = std::nullopt) const;
    std::optional<std::string> Amount(int column) const;
    std::optional<int> Rate(int column) const;
    // A blank cell is no time at all.
    std::optional<float> Seconds(int column) const;

    // Writes the problem, followed by the row.
    void Warn(std::string_view problem) const;

private:
    const SheetRow& _row;
};
