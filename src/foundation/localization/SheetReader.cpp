#include "foundation/localization/SheetReader.h"

#include "engine/values/Text.h"

#include <utility>

namespace Assets::Tamsel::Scripts {

namespace {

constexpr char Quote = '"';

// Where the quoted run that opens at `open` closes; npos when it never does.
std::size_t ClosingQuote(std::string_view text, std::size_t open) {
    std::size_t at = text.find(Quote, open + 1);
    while (at != std::string_view::npos && text.substr(at + 1).starts_with(Quote)) {
        at = text.find(Quote, at + 2);
    }
    return at;
}

// Reads the cell at `at`, and leaves `at` on the comma or line break that ends it.
std::string ReadCell(std::string_view text, std::size_t& at) {
    std::string cell;
    while (at < text.size() && text[at] != ',' && text[at] != '\n') {
        if (text[at] != Quote) {
            cell += text[at++];
        } else if (text.substr(at + 1).starts_with(Quote) && !engine::IsBlank(cell)) {
            cell += Quote;
            at += 2;
        } else if (const std::size_t close = ClosingQuote(text, at); close != text.npos) {
            cell += engine::Replace(text.substr(at + 1, close - at - 1), "\"\"", "\"");
            at = close + 1;
        } else {
            // A stray quote must not swallow the rest of the sheet.
            cell += text[at++];
        }
    }
    return std::string(engine::Trim(cell));
}

} // namespace

std::vector<SheetRow> ReadSheetRows(std::string_view sheet) {
    const std::string text = WithLineFeeds(engine::WithoutByteOrderMark(sheet));
    std::vector<SheetRow> rows;
    for (std::size_t at = 0; at < text.size(); ++at) {
        SheetRow row{ReadCell(text, at)};
        while (at < text.size() && text[at] == ',') {
            row.push_back(ReadCell(text, ++at));
        }
        if (row.size() > 1 || !row.front().empty()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::string WithLineFeeds(std::string_view text) {
    return engine::Replace(engine::Replace(text, "\r\n", "\n"), "\r", "\n");
}

} // namespace Assets::Tamsel::Scripts
