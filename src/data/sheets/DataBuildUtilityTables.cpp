#include "data/sheets/DataBuildUtility.h"

#include "data/sheets/ItemSheets.h"
#include "data/sheets/ListSheets.h"

namespace {

template <class Result>
using Parsing = DataBuildUtility::Parsing<Result>;

// A sheet finds its columns in all of the rows, is then fed them one by one, and gives its table.
template <class Sheet, class... Options>
typename Sheet::Table ParseAtOnce(std::string_view csv, Options... options) {
    const SheetRows rows = DataBuildUtility::ParseCsv(csv);
    Sheet sheet(rows, options...);
    for (const SheetRow& row : rows) {
        sheet.ProcessRow(SheetLine(row));
    }
    return sheet.Finalize();
}

template <class Sheet, class... Options>
Parsing<typename Sheet::Table> ParseOverFrames(std::string csv, ShouldCancel shouldCancel,
                                               Options... options) {
    const auto isCancelled = [&] { return shouldCancel && shouldCancel(); };
    const std::optional<SheetRows> rows =
        co_await DataBuildUtility::ParseCsvAsync(std::move(csv), shouldCancel);
    if (!rows || isCancelled()) {
        co_return std::nullopt;
    }
    Sheet sheet(*rows, options...);
    int rowsThisFrame = 0;
    for (const SheetRow& row : *rows) {
        if (isCancelled()) {
            co_return std::nullopt;
        }
        sheet.ProcessRow(SheetLine(row));
        if (DataBuildUtility::ShouldYieldAfterRow(rowsThisFrame)) {
            co_await engine::NextFrame();
        }
    }
    co_return sheet.Finalize();
}

} // namespace

ClothesData DataBuildUtility::ParseClothesData(std::string_view csv) {
    return ParseAtOnce<ClothesSheet>(csv);
}

Parsing<ClothesData> DataBuildUtility::ParseClothesDataAsync(std::string csv,
                                                             ShouldCancel shouldCancel) {
    return ParseOverFrames<ClothesSheet>(std::move(csv), std::move(shouldCancel));
}

RoomData DataBuildUtility::ParseRoomData(std::string_view csv) {
    return ParseAtOnce<RoomSheet>(csv);
}

Parsing<RoomData> DataBuildUtility::ParseRoomDataAsync(std::string csv, ShouldCancel shouldCancel) {
    return ParseOverFrames<RoomSheet>(std::move(csv), std::move(shouldCancel));
}

SkillData DataBuildUtility::ParseSkillData(std::string_view csv) {
    return ParseAtOnce<SkillSheet>(csv);
}

Parsing<SkillData> DataBuildUtility::ParseSkillDataAsync(std::string csv,
                                                         ShouldCancel shouldCancel) {
    return ParseOverFrames<SkillSheet>(std::move(csv), std::move(shouldCancel));
}

RankFollowerData DataBuildUtility::ParseRankFollowerData(std::string_view csv) {
    return ParseAtOnce<RankFollowerSheet>(csv);
}

Parsing<RankFollowerData> DataBuildUtility::ParseRankFollowerDataAsync(std::string csv,
                                                                       ShouldCancel shouldCancel) {
    return ParseOverFrames<RankFollowerSheet>(std::move(csv), std::move(shouldCancel));
}

ChatNamesData DataBuildUtility::ParseChatNamesData(std::string_view csv) {
    return ParseAtOnce<ChatNamesSheet>(csv);
}

Parsing<ChatNamesData> DataBuildUtility::ParseChatNamesDataAsync(std::string csv,
                                                                 ShouldCancel shouldCancel) {
    return ParseOverFrames<ChatNamesSheet>(std::move(csv), std::move(shouldCancel));
}

ChatCommentsData DataBuildUtility::ParseChatCommentsData(std::string_view csv,
                                                         ChatCommentLanguage language) {
    return ParseAtOnce<ChatCommentsSheet>(csv, language);
}

Parsing<ChatCommentsData> DataBuildUtility::ParseChatCommentsDataAsync(std::string csv,
                                                                       ChatCommentLanguage language,
                                                                       ShouldCancel shouldCancel) {
    return ParseOverFrames<ChatCommentsSheet>(std::move(csv), std::move(shouldCancel), language);
}
