/*
 * Reads sheets, reports on them and holds the finished files in memory until WriteFiles puts them
 * under the asset folder. Messages go to standard error with the path of the sheet.
 */
#include "importers/Import.h"

#include "engine/system/Files.h"
#include "engine/values/Text.h"

#include <fmt/core.h>

using engine::Files;

namespace importers {

std::string Import::ReadSheet(std::string_view sheet) const {
    // Left in, the mark would become part of the first column's name.
    return std::string(engine::WithoutByteOrderMark(Files::Read(_sheetFolder / sheet)));
}

void Import::Note(std::string_view sheet, std::string_view message) const {
    if (_isVerbose) {
        fmt::print(stderr, "note: {}: {}\n", (_sheetFolder / sheet).string(), message);
    }
}

void Import::Warn(std::string_view sheet, std::string_view message) {
    fmt::print(stderr, "warning: {}: {}\n", (_sheetFolder / sheet).string(), message);
    ++_warningCount;
}

void Import::Fail(std::string_view sheet, std::string_view message, int row,
                  std::string_view column) const {
    // Row 3 and column "id" add `, row 3, column "id"` after the path. Row 0 adds nothing, and the
    // column is then ignored.
    const std::string cell = row > 0 ? fmt::format(", row {}, column \"{}\"", row, column) : "";
    throw ImportError(fmt::format("{}{}: {}", (_sheetFolder / sheet).string(), cell, message));
}

void Import::AddFile(std::string address, std::string contents) {
    // A second file for the same address replaces the first.
    _files[std::move(address)] = std::move(contents);
}

void Import::WriteFiles(const std::filesystem::path& assetFolder) const {
    for (const auto& [address, contents] : _files) {
        const std::filesystem::path file = assetFolder / address;
        if (!Files::Exists(file) || Files::Read(file) != contents) {
            Files::Write(file, contents);
        }
    }
}

} // namespace importers
