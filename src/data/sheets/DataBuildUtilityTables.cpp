/*
 * Builds each table from CSV text in one of two ways that share the same parse states: at once, or
 * spread over frames with a chance to cancel. Either way the text becomes rows, a state is
 * constructed from all of them to learn the columns, ProcessRow takes them in sheet order, and
 * Finalize hands over the table. The public functions only choose the state, so a rule about a
 * sheet's content belongs there and holds for both ways.
 */
#include "data/sheets/DataBuildUtility.h"

#include "data/sheets/ItemSheets.h"
#include "data/sheets/ListSheets.h"

namespace {

template <class Result>
using Parsing = DataBuildUtility::Parsing<Result>;

// A parse state finds its columns in all of the rows, is then fed them one by one, and gives its
// table.
template <class State, class... Options>
typename State::Table ParseAtOnce(std::string_view csv, Options... options) {
    const SheetRows rows = DataBuildUtility::ParseCsv(csv);
    State state(rows, options...);
    for (const SheetRow& row : rows) {
        // Header rows are fed in too; the states recognise and pass over them.
        state.ProcessRow(SheetLine(row));
    }
    return state.Finalize();
}

// The text and the callback are taken by value, since the coroutine may go on after the caller's
// own variables are gone.
template <class State, class... Options>
Parsing<typename State::Table> ParseOverFrames(std::string csv, ShouldCancel shouldCancel,
                                               Options... options) {
    const auto isCancelled = [&] { return shouldCancel && shouldCancel(); };
    // The callback is copied here, not moved, because isCancelled asks it again below.
    const std::optional<SheetRows> rows =
        co_await DataBuildUtility::ParseCsvAsync(std::move(csv), shouldCancel);
    // Asking once more catches a cancel that came after the text was parsed, before the state
    // searches all the rows for headers.
    if (!rows || isCancelled()) {
        co_return std::nullopt;
    }
    State state(*rows, options...);
    // Declared outside the loop so that the count carries over from row to row.
    int rowsThisFrame = 0;
    for (const SheetRow& row : *rows) {
        // Asked before each row, hence also right after a pause. Leaving here drops the state, so
        // a half-built table never gets out.
        if (isCancelled()) {
            co_return std::nullopt;
        }
        state.ProcessRow(SheetLine(row));
        if (DataBuildUtility::ShouldYieldAfterRow(rowsThisFrame)) {
            co_await engine::NextFrame();
        }
    }
    co_return state.Finalize();
}

} // namespace

ClothesData DataBuildUtility::ParseClothesData(std::string_view csv) {
    return ParseAtOnce<ClothesParseState>(csv);
}

Parsing<ClothesData> DataBuildUtility::ParseClothesDataAsync(std::string csv,
                                                             ShouldCancel shouldCancel) {
    return ParseOverFrames<ClothesParseState>(std::move(csv), std::move(shouldCancel));
}

// A single bad dependency makes the whole table empty, see RoomParseState::Finalize.
RoomData DataBuildUtility::ParseRoomData(std::string_view csv) {
    return ParseAtOnce<RoomParseState>(csv);
}

Parsing<RoomData> DataBuildUtility::ParseRoomDataAsync(std::string csv, ShouldCancel shouldCancel) {
    return ParseOverFrames<RoomParseState>(std::move(csv), std::move(shouldCancel));
}

SkillData DataBuildUtility::ParseSkillData(std::string_view csv) {
    return ParseAtOnce<SkillParseState>(csv);
}

Parsing<SkillData> DataBuildUtility::ParseSkillDataAsync(std::string csv,
                                                         ShouldCancel shouldCancel) {
    return ParseOverFrames<SkillParseState>(std::move(csv), std::move(shouldCancel));
}

RankFollowerData DataBuildUtility::ParseRankFollowerData(std::string_view csv) {
    return ParseAtOnce<RankFollowerParseState>(csv);
}

Parsing<RankFollowerData> DataBuildUtility::ParseRankFollowerDataAsync(std::string csv,
                                                                       ShouldCancel shouldCancel) {
    return ParseOverFrames<RankFollowerParseState>(std::move(csv), std::move(shouldCancel));
}

ChatNamesData DataBuildUtility::ParseChatNamesData(std::string_view csv) {
    return ParseAtOnce<ChatNamesParseState>(csv);
}

Parsing<ChatNamesData> DataBuildUtility::ParseChatNamesDataAsync(std::string csv,
                                                                 ShouldCancel shouldCancel) {
    return ParseOverFrames<ChatNamesParseState>(std::move(csv), std::move(shouldCancel));
}

ChatCommentsData DataBuildUtility::ParseChatCommentsData(std::string_view csv,
                                                         ChatCommentLanguage language) {
    return ParseAtOnce<ChatCommentsParseState>(csv, language);
}

Parsing<ChatCommentsData> DataBuildUtility::ParseChatCommentsDataAsync(std::string csv,
                                                                       ChatCommentLanguage language,
                                                                       ShouldCancel shouldCancel) {
    // The language goes last, as the trailing option that reaches the state's constructor after
    // the rows.
    return ParseOverFrames<ChatCommentsParseState>(std::move(csv), std::move(shouldCancel),
                                                   language);
}
