#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace importers {

// A sheet from which no packaged file can be made. The message names it.
class ImportError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One run of the tool. It gathers the files that the importers make and writes them only at the
// end, so that a run which fails leaves the earlier ones as they were.
class Import final {
public:
    explicit Import(std::filesystem::path sheetFolder) : _sheetFolder(std::move(sheetFolder)) {}

    // A sheet is named by its path in the sheet folder. Throws when it cannot be read.
    std::string ReadSheet(std::string_view sheet) const;

    // For what is as it should be; printed only when asked for.
    void Note(std::string_view sheet, std::string_view message) const;
    void SetVerbose(bool isVerbose) { _isVerbose = isVerbose; }
    void Warn(std::string_view sheet, std::string_view message);
    // Rows count from 1. Row 0 is the whole sheet.
    [[noreturn]] void Fail(std::string_view sheet, std::string_view message, int row = 0,
                           std::string_view column = {}) const;

    void AddFile(std::string address, std::string contents);
    // Files that are already right are not touched.
    void WriteFiles(const std::filesystem::path& assetFolder) const;

    int WarningCount() const { return _warningCount; }

private:
    std::filesystem::path _sheetFolder;
    std::map<std::string, std::string> _files;
    int _warningCount = 0;
    bool _isVerbose = false;
};

// The importers. Each reads its sheets and adds its files.
void ImportStory(Import& import);
void ImportQuests(Import& import);

} // namespace importers
