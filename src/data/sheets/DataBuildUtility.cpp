/*
 * Turns sheet links into CSV export addresses and CSV text into rows of cells, with small helpers
 * for reading those rows. CsvReader keeps the whole parsing state between characters, so ParseCsv
 * can run it straight through while ParseCsvAsync spreads the same work over frames and can be
 * cancelled.
 */
#include "data/sheets/DataBuildUtility.h"

#include "data/sheets/DataBuildSheetLinks.h"
#include "engine/values/Regex.h"
#include "platform/Hosts.h"

#include <fmt/format.h>

#include <algorithm>

using engine::Regex;

namespace {

constexpr int CharactersPerFrame = 12'000;
constexpr int RowsPerFrame = 32;
constexpr int CharactersBetweenCancelChecks = 1024;

// Reads CSV one character at a time, so that its caller can pause wherever it likes.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : _rest(text) {}

    bool IsDone() const { return _rest.empty(); }

    // One step may take more than one byte: a doubled quote, a CR LF pair or a whole code point.
    // Quotes are tested first, and inside them commas and line breaks are ordinary text.
    void ReadCharacter() {
        if (Take('"')) {
            ReadQuote();
        } else if (_isQuoted || !TakeSeparator()) {
            std::size_t size = 0;
            engine::NextCodePoint(_rest, size);
            _cell += _rest.substr(0, size);
            _rest.remove_prefix(size);
        }
    }

    SheetRows Finish() {
        // Ends a last row that has no line break: "a,b" and "a,b\n" both give one row, and "a,"
        // gives a row of "a" and an empty cell.
        if (!_cell.empty() || !_row.empty()) {
            EndRow();
        }
        return std::move(_rows);
    }

private:
    bool Take(char letter) {
        const bool isNext = _rest.starts_with(letter);
        _rest.remove_prefix(isNext ? 1 : 0);
        return isNext;
    }

    void ReadQuote() {
        // Only inside quotes does a second quote stand for a literal one, so "a""b" reads as a"b.
        // Without the _isQuoted test, the opening quote of an empty "" cell would swallow the
        // closing one.
        if (_isQuoted && Take('"')) {
            _cell += '"';
        } else {
            _isQuoted = !_isQuoted;
        }
    }

    bool TakeSeparator() {
        if (Take(',')) {
            EndCell();
            return true;
        }
        const bool hasReturn = Take('\r');
        // The line feed must be tried before hasReturn is looked at; otherwise the one in CR LF
        // would stay behind and end a second, blank row.
        if (Take('\n') || hasReturn) {
            EndRow();
            return true;
        }
        return false;
    }

    void EndCell() { _row.push_back(std::exchange(_cell, {})); }

    void EndRow() {
        // A blank line thus becomes a row with one empty cell, which IsEmptyRow recognises.
        EndCell();
        _rows.push_back(std::exchange(_row, {}));
    }

    // A view of the caller's text, which must outlive the reader.
    std::string_view _rest;
    std::string _cell;
    SheetRow _row;
    SheetRows _rows;
    bool _isQuoted = false;
};

bool CountUpTo(int& counter, int budget) {
    // Runs from 0 to budget - 1 and wraps: with a budget of 32, calls 1 to 31 return false, and
    // the 32nd returns true and sets the counter back to 0.
    counter = counter + 1 < budget ? counter + 1 : 0;
    return counter == 0;
}

} // namespace

DataBuildUtility::CsvUrl DataBuildUtility::TryGetCsvUrl(std::string_view sheetLink) {
    static const Regex DocumentId("/spreadsheets/d/([^/]+)");
    static const Regex SheetId("[#?&]gid=([0-9]+)");

    if (engine::IsBlank(sheetLink)) {
        return {.url = {}, .error = "Google Sheet link is not set."};
    }
    // A link that already asks for CSV is passed on unchanged, host included.
    if (engine::Contains(sheetLink, "format=csv")) {
        return {.url = std::string(sheetLink), .error = {}};
    }
    const auto document = DocumentId.Match(sheetLink);
    if (!document) {
        return {.url = {}, .error = fmt::format("Invalid Google Sheet link: {}", sheetLink)};
    }
    std::string url =
        fmt::format("{}/spreadsheets/d/{}/export?format=csv",
                    platform::AddressOf(DataBuildSheetLinks::HostRole), (*document)[1]);
    // A link without a gid is still accepted; the address then names no tab.
    if (const auto sheet = SheetId.Match(sheetLink)) {
        url += "&gid=" + (*sheet)[1];
    }
    return {.url = url, .error = {}};
}

bool DataBuildUtility::HasRequestError(const engine::HttpResponse& response) {
    // A request still in progress is not an error, so this can be polled.
    return response.result != engine::HttpResult::InProgress && !response.Succeeded();
}

SheetRows DataBuildUtility::ParseCsv(std::string_view csv) {
    CsvReader reader(csv);
    while (!reader.IsDone()) {
        reader.ReadCharacter();
    }
    return reader.Finish();
}

DataBuildUtility::Parsing<SheetRows> DataBuildUtility::ParseCsvAsync(std::string csv,
                                                                     ShouldCancel shouldCancel) {
    const auto isCancelled = [&] { return shouldCancel && shouldCancel(); };
    // The text is taken by value so that it lives in the coroutine and the reader's view of it
    // holds across frames.
    CsvReader reader(csv);
    int charactersThisFrame = 0;
    for (int position = 0; !reader.IsDone(); ++position) {
        if (position % CharactersBetweenCancelChecks == 0 && isCancelled()) {
            co_return std::nullopt;
        }
        reader.ReadCharacter();
        if (ShouldYieldAfterCharacter(charactersThisFrame)) {
            co_await engine::NextFrame();
        }
    }
    // Catches a cancel that came after the last check in the loop, and covers empty text, for
    // which the loop never runs.
    if (isCancelled()) {
        co_return std::nullopt;
    }
    co_return reader.Finish();
}

bool DataBuildUtility::ShouldYieldAfterCharacter(int& counter) {
    // The counter belongs to the caller; start it at 0 and keep separate ones for characters and
    // rows.
    return CountUpTo(counter, CharactersPerFrame);
}

bool DataBuildUtility::ShouldYieldAfterRow(int& counter) {
    return CountUpTo(counter, RowsPerFrame);
}

bool DataBuildUtility::IsEmptyRow(const SheetRow& row) {
    return std::ranges::all_of(row, engine::IsBlank);
}

std::string_view DataBuildUtility::GetCell(const SheetRow& row, int index) {
    // Rows may be shorter than the header, so a missing cell reads as empty. The result points
    // into the row and must not outlive it.
    return index >= 0 && index < std::ssize(row) ? row[index] : std::string_view();
}

std::string DataBuildUtility::NormalizeHeader(std::string_view text) {
    static const Regex Blanks("\\s+");
    // The byte order mark goes first, as it could otherwise shield blanks behind it from the trim.
    // For example, "  House   Level.. " ends up as "house level".
    const std::string unmarked = engine::Replace(text, "\uFEFF", "");
    const std::string_view trimmed = engine::Trim(unmarked);
    // For a name that is empty or all dots the search gives npos, and adding 1 wraps it to 0,
    // which leaves an empty name.
    const std::string_view name = trimmed.substr(0, trimmed.find_last_not_of('.') + 1);
    return engine::ToLower(Blanks.ReplaceAll(name, " "));
}
