/*
 * Reads the sheets where a row is a whole record: closet levels, the rank ladder, chat names and
 * chat comments. Closet and comment columns are looked up by header in the constructor, with a
 * fixed order to fall back on, while the other two sheets have fixed positions. ProcessRow passes
 * over headers and empty rows in silence and warns about most rows it has to reject. Only the
 * closet sorts its records and looks for duplicates; the others keep the sheet's order and
 * repeated entries.
 */
#include "data/sheets/ListSheets.h"

#include "engine/log/Log.h"
#include "engine/values/Text.h"

#include <algorithm>

namespace {

constexpr std::string_view CommentHeader = "Comment Text";
constexpr std::string_view EmojiHeader = "Emoji";
constexpr std::string_view IndexHeader = "Index";

bool AreAllFound(std::initializer_list<int> columns) {
    return std::ranges::count(columns, SheetLine::NoColumn) == 0;
}

// Takes the leftmost match, whereas SheetLine::FindHeader takes the rightmost. The cell must match
// apart from case and outer spaces, so "Emoji." is not found.
int FindColumn(const SheetLine& line, std::string_view header) {
    for (int column = 0; column < line.Size(); ++column) {
        if (line.Reads(column, header)) {
            return column;
        }
    }
    return SheetLine::NoColumn;
}

bool IsChatNameHeaderRow(const SheetLine& line) {
    return line.Reads(0, "Name chat");
}

// With the headers Comment Text, Emoji, Index, a blank one and "English", the result is column 4.
int FindLocalizedChatCommentColumn(const SheetLine& headers, int indexColumn) {
    for (int column = indexColumn + 1; column < headers.Size(); ++column) {
        if (!headers.IsBlank(column) && !headers.Reads(column, CommentHeader) &&
            !headers.Reads(column, EmojiHeader) && !headers.Reads(column, IndexHeader)) {
            return column;
        }
    }
    // Without a named column, the one right after Index is used even if its header is blank. If
    // Index is the last column there is none.
    return indexColumn + 1 < headers.Size() ? indexColumn + 1 : SheetLine::NoColumn;
}

// "1,,2" gives 1 and 2, and an empty cell gives an empty list, which is valid. One unreadable or
// negative part spoils the whole cell, hence the -1 that stands for both.
std::optional<std::vector<int>> TryParseEmojiIndexes(std::string_view cell) {
    std::vector<int> indexes;
    for (const std::string& part : engine::Split(cell, ',')) {
        if (engine::IsBlank(part)) {
            continue;
        }
        indexes.push_back(DataBuildUtility::TryParseInt(part).value_or(-1));
        if (indexes.back() < 0) {
            return std::nullopt;
        }
    }
    return indexes;
}

} // namespace

ClothesParseState::ClothesParseState(const SheetRows& rows)
    : _columns(GetClothesColumnIndexes(rows)) {}

ClothesColumnIndexes ClothesParseState::GetClothesColumnIndexes(const SheetRows& rows) {
    for (const SheetRow& row : rows) {
        const SheetLine line(row);
        const ClothesColumnIndexes found{.Level = line.FindHeader({"level"}),
                                         .Price = line.FindHeader({"price"}),
                                         .Stat = line.FindHeader({"stat"}),
                                         .RankDependency = line.FindHeader({"rank dependency"}),
                                         .UpgradeTime = line.FindHeader({"upgrade time"})};
        // Upgrade Time is optional: a header row without it still counts, and the column stays at
        // NoColumn.
        if (AreAllFound({found.Level, found.Price, found.Stat, found.RankDependency})) {
            return found;
        }
    }
    return {};
}

void ClothesParseState::ProcessRow(const SheetLine& line) {
    if (line.IsEmpty() || IsClothesHeaderRow(line)) {
        return;
    }
    // Levels are stored as written, from 1, unlike those of rooms and skills.
    const auto level = line.Int(_columns.Level, 1);
    if (!level) {
        line.Warn("Skipped closet row because Level is invalid.");
        return;
    }
    const auto price = line.Amount(_columns.Price);
    const auto stat = line.Rate(_columns.Stat);
    if (!price || !stat) {
        line.Warn("Skipped closet row because Price or Stat is invalid.");
        return;
    }

    // A blank cell yields the last rank, so 2, blank, 3, blank becomes 2, 2, 3, 3. Rows rejected
    // above never get here and leave the rank as it was, but a duplicate level rejected below has
    // already changed it.
    if (const auto rank = line.Int(_columns.RankDependency, 0, _lastRankDependency)) {
        _lastRankDependency = *rank;
    } else {
        line.Warn("Closet row has invalid Rank Dependency, keep previous value.");
    }
    const auto time = line.Seconds(_columns.UpgradeTime);
    // A bad time costs only the time, not the row.
    if (!time) {
        line.Warn("Closet row has invalid Upgrade Time, use 0.");
    }

    if (std::ranges::count(_data.Levels, *level, &ClothesLevelData::Level) > 0) {
        line.Warn(fmt::format("Skipped closet row because level {} is duplicated.", *level));
        return;
    }
    _data.Levels.push_back({.Level = *level,
                            .Price = *price,
                            .StatRate = *stat,
                            .RankDependency = _lastRankDependency,
                            .UpgradeTime = time.value_or(0)});
}

ClothesData ClothesParseState::Finalize() {
    // The check below compares neighbours with a running count, so the levels must be in order
    // first.
    std::ranges::sort(_data.Levels, {}, &ClothesLevelData::Level);
    int expected = 0;
    for (const ClothesLevelData& level : _data.Levels) {
        // The count starts at 1. Levels 1, 2 and 4 give "expected level 3 but found 4"; only the
        // first gap is reported, and the table is kept as it is.
        if (level.Level != ++expected) {
            engine::Log::Warning(
                "[Closet] Level data is not contiguous: expected level {} but found {}.", expected,
                level.Level);
            break;
        }
    }
    return std::move(_data);
}

bool ClothesParseState::IsClothesHeaderRow(const SheetLine& line) const {
    return line.IsHeader(_columns.Level, {"level"}) && line.IsHeader(_columns.Price, {"price"}) &&
           line.IsHeader(_columns.Stat, {"stat"});
}

void RankFollowerParseState::ProcessRow(const SheetLine& line) {
    if (line.IsEmpty() || IsRankFollowerHeaderRow(line)) {
        return;
    }
    const auto index = line.Int(No);
    const auto follower = line.Amount(Follower);
    // Read as a plain whole number, not through Rate, so it isn't turned into basis points.
    const auto boost = line.Int(RankBoostRate);
    const auto reward = line.Amount(Reward);
    if (!index || line.IsBlank(Rank) || !follower || !boost || !reward) {
        line.Warn("Skipped rank follower row because index/rank/follower/rank boost rate/reward is "
                  "invalid.");
        return;
    }
    _data.Items.push_back({.Index = *index,
                           .Rank = line.Text(Rank),
                           .Follower = *follower,
                           .RankBoostRate = *boost,
                           .Reward = *reward});
}

bool RankFollowerParseState::IsRankFollowerHeaderRow(const SheetLine& line) {
    // Reads doesn't strip a full stop as IsHeader does, so both spellings are listed.
    return (line.Reads(No, "No.") || line.Reads(No, "No")) && line.Reads(Rank, "Rank") &&
           line.Reads(Follower, "Follower") && line.Reads(RankBoostRate, "Rank Boost Rate") &&
           line.Reads(Reward, "Reward");
}

void ChatNamesParseState::ProcessRow(const SheetLine& line) {
    // A row with a blank first cell is ignored without a warning, whatever its other cells hold.
    if (!line.IsBlank(0) && !IsChatNameHeaderRow(line)) {
        _data.Names.push_back(line.Text(0));
    }
}

ChatCommentsParseState::ChatCommentsParseState(const SheetRows& rows, ChatCommentLanguage language)
    : _columns(GetChatCommentColumnIndexes(rows)),
      _usesSourceText(ChatCommentLanguageUtility::UsesSourceCommentText(language)) {}

ChatCommentColumnIndexes
ChatCommentsParseState::GetChatCommentColumnIndexes(const SheetRows& rows) {
    for (const SheetRow& row : rows) {
        const SheetLine line(row);
        ChatCommentColumnIndexes found{.CommentText = FindColumn(line, CommentHeader),
                                       .Emoji = FindColumn(line, EmojiHeader),
                                       .Index = FindColumn(line, IndexHeader)};
        if (AreAllFound({found.CommentText, found.Emoji, found.Index})) {
            // Looked up only in the row that has the three known headers, since the search starts
            // from the place of Index.
            found.LocalizedText = FindLocalizedChatCommentColumn(line, found.Index);
            return found;
        }
    }
    return {};
}

void ChatCommentsParseState::ProcessRow(const SheetLine& line) {
    // A comment without a translation falls back to its source text, so a language with gaps still
    // gets every comment.
    const bool isTranslated = !_usesSourceText && !line.IsBlank(_columns.LocalizedText);
    const std::string text =
        line.Text(isTranslated ? _columns.LocalizedText : _columns.CommentText);
    // A row with an emoji but no text is kept, with an empty text. One with neither is passed over
    // without a warning, even if it has an index.
    if (IsChatCommentHeaderRow(line) || (text.empty() && line.IsBlank(_columns.Emoji))) {
        return;
    }
    const auto index = line.Int(_columns.Index);
    const auto emoji = TryParseEmojiIndexes(line.Text(_columns.Emoji));
    if (!index || !emoji) {
        line.Warn("Skipped chat comment row because index/emoji is invalid.");
        return;
    }
    _data.Items.push_back({.Index = *index, .CommentText = text, .EmojiIndexes = *emoji});
}

bool ChatCommentsParseState::IsChatCommentHeaderRow(const SheetLine& line) const {
    return line.Reads(_columns.CommentText, CommentHeader) &&
           line.Reads(_columns.Emoji, EmojiHeader) && line.Reads(_columns.Index, IndexHeader);
}
