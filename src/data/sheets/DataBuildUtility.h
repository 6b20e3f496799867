#pragma once

#include "data/tables/ChatCommentLanguage.h"
#include "data/tables/TableRecords.h"
#include "engine/net/HttpMessage.h"
#include "engine/tasks/Task.h"
#include "engine/values/Decimal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using SheetRow = std::vector<std::string>;
using SheetRows = std::vector<SheetRow>;

// Asked now and then by work that is spread over frames. An empty one never cancels.
using ShouldCancel = std::function<bool()>;

// Reads spreadsheets that were exported as CSV, forgiving what people type into cells.
class DataBuildUtility final {
public:
    template <class Result>
    using Parsing = engine::TaskOf<std::optional<Result>>;

    // The address of a sheet's CSV export, or why the link has none.
    struct CsvUrl {
        std::string url;
        std::string error;

        explicit operator bool() const { return error.empty(); }
    };

    static CsvUrl TryGetCsvUrl(std::string_view sheetLink);
    static bool HasRequestError(const engine::HttpResponse& response);

    // Cells are not trimmed, and a header is a row like any other.
    static SheetRows ParseCsv(std::string_view csv);
    // The same, within a budget for each frame. None when it was cancelled.
    static Parsing<SheetRows> ParseCsvAsync(std::string csv, ShouldCancel shouldCancel);
    // Each counts one, and is true when the frame's budget is used up.
    static bool ShouldYieldAfterCharacter(int& counter);
    static bool ShouldYieldAfterRow(int& counter);

    static bool IsEmptyRow(const SheetRow& row);
    // The empty text outside the row.
    static std::string_view GetCell(const SheetRow& row, int index);
    // Lower case, single spaces, no full stop at the end: "No." is "no".
    static std::string NormalizeHeader(std::string_view text);

    // Numbers may be grouped by spaces, underscores, points or commas, and either of the last two
    // may be the decimal mark.
    static std::string NormalizeNumber(std::string_view text);
    static std::optional<std::int64_t> TryParseLong(std::string_view cell);
    static std::optional<int> TryParseInt(std::string_view cell);
    static std::optional<engine::Decimal> TryParseDecimal(std::string_view cell);
    static std::optional<float> TryParseFloat(std::string_view cell);
    // "15%" and "0.15" are both 1500 basis points.
    static std::optional<int> TryParsePercentage(std::string_view cell);
    // The plain digits of a whole number that is not negative.
    static std::optional<std::string> TryNormalizeBigIntegerString(std::string_view cell);

    // Whole tables. A row that makes no sense is skipped with a warning.
    static ClothesData ParseClothesData(std::string_view csv);
    static RoomData ParseRoomData(std::string_view csv);
    static SkillData ParseSkillData(std::string_view csv);
    static RankFollowerData ParseRankFollowerData(std::string_view csv);
    static ChatNamesData ParseChatNamesData(std::string_view csv);
    static ChatCommentsData ParseChatCommentsData(std::string_view csv,
                                                  ChatCommentLanguage language);

    // The same, within a budget for each frame. None when it was cancelled.
    static Parsing<ClothesData> ParseClothesDataAsync(std::string csv, ShouldCancel shouldCancel);
    static Parsing<RoomData> ParseRoomDataAsync(std::string csv, ShouldCancel shouldCancel);
    static Parsing<SkillData> ParseSkillDataAsync(std::string csv, ShouldCancel shouldCancel);
    static Parsing<RankFollowerData> ParseRankFollowerDataAsync(std::string csv,
                                                                ShouldCancel shouldCancel);
    static Parsing<ChatNamesData> ParseChatNamesDataAsync(std::string csv,
                                                          ShouldCancel shouldCancel);
    static Parsing<ChatCommentsData> ParseChatCommentsDataAsync(std::string csv,
                                                                ChatCommentLanguage language,
                                                                ShouldCancel shouldCancel);
};
