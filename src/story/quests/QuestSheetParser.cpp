/*
 * Turns the CSV of a quest sheet into config entries and a list of warnings. BuildFromCsv finds
 * the header row, resolves the columns once, and hands each row with a positive id and a readable
 * type to a short-lived RowReader. The reader fills the entry from its cells, completes empty
 * parameters from the description, converts room numbers to indexes, reads the reward, and checks
 * the result last. That order matters, because later stages work on the values that earlier ones
 * left. A bad row adds a warning and does not stop the others.
 */
#include "story/quests/QuestSheetParser.h"

#include "engine/values/NumberText.h"
#include "engine/values/Regex.h"
#include "foundation/content/GiftType.h"
#include "story/quests/QuestProductionTargetParser.h"

#include <fmt/core.h>

#include <algorithm>

using engine::Case;
using engine::Regex;
using engine::TryParseInt;
using enum QuestConditionType;
using Parser = QuestSheetParser;

namespace {

constexpr int HeaderSearchRows = 20;

// Case and underscores make no difference to a header.
constexpr std::string_view IdNames[] = {"id"};
constexpr std::string_view PreconditionNames[] = {"precondition", "precondition id",
                                                  "preconditionid"};
constexpr std::string_view TypeNames[] = {"conditiontype", "condition type", "type id", "typeid"};
// Each of these is in TypeNames too, so a row accepted as the header also yields a type column.
constexpr std::string_view HeaderRowTypeNames[] = {"conditiontype", "type id", "typeid"};
constexpr std::string_view Param1Names[] = {"param 1", "param1"};
constexpr std::string_view Param2Names[] = {"param 2", "param2"};
constexpr std::string_view VietnameseNames[] = {"mô tả quest (vn)", "mo ta quest", "desc",
                                                "description"};
constexpr std::string_view EnglishNames[] = {"desc en", "description en", "mô tả quest (en)",
                                             "text"};
constexpr std::string_view RewardNumberNames[] = {"reward num", "rewardnum", "num", "base num",
                                                  "basenum"};
constexpr std::string_view RewardTextNames[] = {"reward cấu hình", "reward config", "reward"};

// Where each column is, or -1.
struct Columns {
    explicit Columns(const SheetRow& header)
        : id(Parser::FindColumn(header, IdNames)),
          precondition(Parser::FindColumn(header, PreconditionNames)),
          type(Parser::FindColumn(header, TypeNames)),
          param1(Parser::FindColumn(header, Param1Names)),
          param2(Parser::FindColumn(header, Param2Names)),
          vietnamese(Parser::FindColumn(header, VietnameseNames)),
          english(Parser::FindColumn(header, EnglishNames)),
          rewardNumber(Parser::FindColumn(header, RewardNumberNames)),
          rewardText(Parser::FindColumn(header, RewardTextNames)) {
        // A lone "reward num" column also matches the name "reward", since the loose pass finds it
        // inside. The number keeps the column then, and the text counts as missing, so one cell is
        // not read in both ways.
        if (rewardText == rewardNumber) {
            rewardText = -1;
        }
    }

    int id;
    int precondition;
    int type;
    int param1;
    int param2;
    int vietnamese;
    int english;
    int rewardNumber;
    int rewardText;
};

std::string_view Get(const SheetRow& row, int index) {
    return engine::Trim(DataBuildUtility::GetCell(row, index));
}

std::string WithPoints(std::string_view text) {
    return engine::Replace(text, ",", ".");
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return engine::Contains(text, part, Case::Ignore);
}

// The pattern must have a capturing group, as group 1 is the result; the patterns here keep their
// other groups non-capturing with (?:...).
std::optional<std::string> FirstGroup(const Regex& pattern, std::string_view text) {
    const auto match = pattern.Match(text);
    return match ? std::optional((*match)[1]) : std::nullopt;
}

// Both are normalised.
bool Resembles(std::string_view cell, std::string_view name) {
    constexpr std::size_t LongestExactOnly = 3;
    constexpr std::size_t MostMissing = 2;
    // Lengths are counted in UTF-16 units, since an accented letter takes more than one byte in
    // UTF-8 and would make a Vietnamese header seem longer than it is.
    const std::size_t cellLength = engine::Utf16Length(cell);
    const std::size_t nameLength = engine::Utf16Length(name);
    // Names of up to three letters must match exactly. Otherwise "id" would be found inside
    // "precondition id", and the wrong column could be taken.
    if (nameLength > LongestExactOnly && engine::Contains(cell, name)) {
        return true;
    }
    // A cell may also be a name cut short by at most two characters: "type" has 4, and 4 + 2
    // reaches the 6 of "typeid", but not the 13 of "conditiontype".
    return cellLength > LongestExactOnly && cellLength + MostMissing >= nameLength &&
           engine::Contains(name, cell);
}

int FindCell(const SheetRow& header, std::span<const std::string_view> names, auto matches) {
    // Columns are walked before names, so the leftmost matching column wins, whatever the order of
    // the names.
    for (int column = 0; column < std::ssize(header); ++column) {
        const std::string cell = Parser::Normalize(header[column]);
        for (const std::string_view name : names) {
            if (matches(cell, Parser::Normalize(name))) {
                return column;
            }
        }
    }
    return -1;
}

std::optional<GiftType> GuessMoneyGift(std::string_view text) {
    if (ContainsIgnoreCase(text, "big")) {
        return GiftType::BigMoneyPack;
    }
    if (ContainsIgnoreCase(text, "small")) {
        return GiftType::SmallMoneyPack;
    }
    return std::nullopt;
}

std::optional<GiftType> GuessBuffGift(std::string_view text) {
    if (ContainsIgnoreCase(text, "x10") || ContainsIgnoreCase(text, "x 10")) {
        return GiftType::X10Income;
    }
    if (ContainsIgnoreCase(text, "x4")) {
        return ContainsIgnoreCase(text, "tap") ? GiftType::X4TapIncome : GiftType::X4PassiveIncome;
    }
    return std::nullopt;
}

// Completes and checks the quest of one row.
class RowReader {
public:
    // The reader keeps references to all three, so it must not outlive them; BuildFromCsv uses it
    // for a single expression.
    RowReader(const SheetRow& row, const Columns& columns, std::vector<std::string>& warnings)
        : _row(row), _columns(columns), _warnings(warnings) {}

    QuestConfigEntry Read(int id, int type) {
        // The id has to be stored before anything else, as Warn reads it from the entry.
        _quest = {.id = id,
                  .preconditionId = TryParseInt(Get(_row, _columns.precondition)).value_or(0),
                  .conditionType = type,
                  .param1 = Parser::NormalizeNumericToken(Get(_row, _columns.param1)),
                  .param2 = Parser::NormalizeNumericToken(Get(_row, _columns.param2))};
        // Must be read before the description is used. A room from the sheet counts from 1 and
        // still needs converting, while one from the description is already an index: "Room 3"
        // gives 2, and a second conversion would make it 1.
        const bool hasParam1 = !Parser::IsEmptyParam(_quest.param1);
        TryEnrichParamsFromDescription();
        if (Is(UnlockHouse) && hasParam1) {
            NormalizeUnlockHouseParam();
        }
        if (Is(UnlockRoomItem, UpgradeRoomItem)) {
            NormalizeItemRoomParam();
        }
        _quest.rewardNum = ReadReward();
        WarnProductionParam();
        WarnIfParamLikelyMissing();
        WarnIfUnreadable("param1", _quest.param1);
        WarnIfUnreadable("param2", _quest.param2);
        WarnIfUnreadable("rewardNum", _quest.rewardNum);
        return _quest;
    }

private:
    bool Is(auto... types) const { return ((_quest.Type() == types) || ...); }

    // The quest's id is the argument {0}.
    void Warn(std::string_view pattern, const auto&... arguments) {
        // fmt::runtime puts off the check of the pattern until it is used: a placeholder without
        // an argument then throws fmt::format_error. Placeholders must be numbered, and the
        // caller's own arguments start at {1}.
        _warnings.push_back(fmt::format(fmt::runtime(pattern), _quest.id, arguments...));
    }

    std::string Description() const {
        const int english = _columns.english >= 0 ? _columns.english : _columns.vietnamese;
        return fmt::format("{} {}", Get(_row, _columns.vietnamese), Get(_row, english));
    }

    void TryEnrichParamsFromDescription() {
        const std::string text = Description();
        // Only an empty parameter is filled, and "0" counts as empty, so any other value in the
        // sheet wins over the description.
        if (Parser::IsEmptyParam(_quest.param1)) {
            InferParam1(text);
        }
        if (Is(UpgradeRoomItem) && Parser::IsEmptyParam(_quest.param2)) {
            if (const auto level = Parser::TryExtractLevel(text)) {
                _quest.param2 = *level;
                Warn("id={0}: param2 inferred level={1} from description.", *level);
            }
        }
    }

    void InferParam1(std::string_view text) {
        if (Is(ConsumeCoinDynamic, IncreaseCoinDynamic)) {
            if (const auto seconds = Parser::TryExtractSeconds(text)) {
                _quest.param1 = *seconds;
                Warn("id={0}: param1 inferred as {1}s from description.", *seconds);
            }
        } else if (Is(UnlockHouse)) {
            if (const auto index = Parser::TryExtractRoomIndex(text)) {
                _quest.param1 = std::to_string(*index);
                Warn("id={0}: param1 inferred house/room index={1} from description.", *index);
            }
        } else if (Is(ClaimDonate, HypeCount)) {
            // A count falls back to 1: "Hype 3 times" gives "3", and a text that names no count
            // gives "1".
            _quest.param1 = Parser::TryExtractTimes(text).value_or("1");
            Warn("id={0}: param1 set to {1} (count) from description/default.", _quest.param1);
        } else if (Is(ClaimGiftMoney, ClaimGiftBuff)) {
            if (const auto gift = Is(ClaimGiftMoney) ? GuessMoneyGift(text) : GuessBuffGift(text)) {
                _quest.param1 = std::to_string(static_cast<int>(*gift));
            }
        }
    }

    // The sheet counts rooms from 1 and the config from 0, so "1" to "6" become "0" to "5". A
    // number outside 0 to 6 is reported and left unchanged.
    void NormalizeUnlockHouseParam() {
        const int room = TryParseInt(_quest.param1).value_or(0);
        if (room < 0 || room > Parser::HouseCount) {
            Warn("id={0}: UnlockHouse param1='{1}' invalid (expect 0..{2}, 0=room đầu).",
                 _quest.param1, Parser::HouseCount - 1);
        } else if (room > 0) {
            _quest.param1 = std::to_string(room - 1);
            Warn("id={0}: UnlockHouse param1 Room {1} → index {2} (0=room đầu).", room, room - 1);
        }
    }

    // Only the form 1_idRoom_indexItem holds a room, so any other is left alone. "1_3_2" becomes
    // "1_2_2"; the item's own index is not shifted. A second run would shift the room again, so
    // this may run only once per quest.
    void NormalizeItemRoomParam() {
        const std::vector<std::string> parts = engine::Split(_quest.param1, '_');
        if (parts.size() != 3 || TryParseInt(parts[0]) != 1) {
            return;
        }
        const int room = TryParseInt(parts[1]).value_or(0);
        if (room >= 1 && room <= Parser::HouseCount) {
            _quest.param1 = fmt::format("1_{0}_{1}", room - 1, engine::Trim(parts[2]));
            Warn("id={0}: ItemRoom idRoom {1} → index {2} (0=room đầu).", room, room - 1);
        }
    }

    std::string ReadReward() {
        std::string number = Parser::NormalizeNumericToken(Get(_row, _columns.rewardNumber));
        // A missing column must be ruled out first, because a blank token normalises to "0" and
        // would pass as a real reward of nothing.
        if (_columns.rewardNumber >= 0 && Parser::IsNumericToken(number)) {
            return number;
        }
        // A token such as "1,500,000" fails the test above, and is reported here before the text
        // column takes over.
        WarnIfUnreadable("rewardNum", number);
        return ParseRewardText(Get(_row, _columns.rewardText));
    }

    std::string ParseRewardText(std::string_view text) {
        static const Regex Tickets(R"((\d+)\s*(?:vé|ve|ticket))", Case::Ignore);
        if (text.empty()) {
            return "0";
        }
        if (Parser::IsNumericToken(text)) {
            return WithPoints(text);
        }
        // A ticket count wins over a duration: "2 tickets, 30s" gives "2".
        for (const auto& number : {FirstGroup(Tickets, text), Parser::TryExtractSeconds(text)}) {
            if (number) {
                return *number;
            }
        }
        Warn("id={0}: could not parse Reward text '{1}' — default rewardNum=0.", text);
        return "0";
    }

    void WarnProductionParam() {
        if (!Is(UnlockRoomItem, UpgradeRoomItem) ||
            QuestProductionTargetParser::TryParse(_quest.param1).IsValid) {
            return;
        }
        Warn("id={0}: type={1} param1='{2}' is not valid x_y_z "
             "(0 closet | 0_idCloset | 1_idRoom_indexItem | 2_idSkill).",
             _quest.conditionType, _quest.param1);
        if (Is(UpgradeRoomItem) && Parser::IsEmptyParam(_quest.param2)) {
            Warn("id={0}: type=6 also missing Param2 (target level).");
        }
    }

    void WarnIfParamLikelyMissing() {
        const bool lacksParam1 = Parser::IsEmptyParam(_quest.param1);
        if (lacksParam1 && Is(ConsumeCoin, IncreaseCoin, ConsumeCoinDynamic, IncreaseCoinDynamic,
                              UnlockHouse, ReachFollower)) {
            Warn("id={0}: type={1} missing Param1.", _quest.conditionType);
        } else if (lacksParam1 && Is(UnlockRoomItem)) {
            Warn("id={0}: type=5 Unlock needs Param1 (0_idCloset | 1_idRoom_indexItem | "
                 "2_idSkill).");
        } else if (Is(UpgradeRoomItem) && Parser::IsEmptyParam(_quest.param2)) {
            Warn("id={0}: type=6 Upgrade needs Param1 (0 closet | 1_idRoom_indexItem | 2_idSkill) "
                 "+ Param2 (level).");
        }
    }

    // Grouped digits, as in "1,500", look like a number but are none to the game.
    void WarnIfUnreadable(std::string_view field, std::string_view value) {
        static const Regex Digits(R"(^[+-]?\d[\d.,\s]*$)");
        if (Digits.IsMatch(value) && !engine::TryParseDouble(value)) {
            Warn("id={0}: {1}='{2}' is not a number that the game can read; leave out the group "
                 "separators.",
                 field, value);
        }
    }

    const SheetRow& _row;
    const Columns& _columns;
    std::vector<std::string>& _warnings;
    QuestConfigEntry _quest;
};

Parser::BuildResult Failure(std::string warning) {
    return {.Config = {}, .Warnings = {std::move(warning)}};
}

} // namespace

Parser::BuildResult QuestSheetParser::BuildFromCsv(std::string_view csv) {
    if (engine::IsBlank(csv)) {
        return Failure("CSV empty.");
    }
    const SheetRows rows = DataBuildUtility::ParseCsv(csv);
    if (rows.empty()) {
        return Failure("No rows.");
    }
    const int headerRow = FindHeaderRow(rows);
    if (headerRow < 0) {
        return Failure("Header row not found (need ID + ConditionType/Type ID).");
    }
    const Columns columns(rows[headerRow]);
    if (columns.id < 0 || columns.type < 0) {
        return Failure("Missing required columns ID / ConditionType (or Type ID).");
    }

    BuildResult result;
    for (int index = headerRow + 1; index < std::ssize(rows); ++index) {
        const SheetRow& row = rows[index];
        // An id that is blank, unreadable or not positive marks a row that is no quest, and it is
        // passed over without a warning.
        const int id = TryParseInt(Get(row, columns.id)).value_or(0);
        if (id <= 0) {
            continue;
        }
        if (const std::optional<int> type = TryParseInt(Get(row, columns.type))) {
            result.Config.items.push_back(RowReader(row, columns, result.Warnings).Read(id, *type));
            ++result.RowCount;
        } else {
            result.Warnings.push_back(
                fmt::format("Row {0}: invalid ConditionType for id={1}", index + 1, id));
        }
    }
    return result;
}

bool QuestSheetParser::IsConversionNotice(std::string_view warning) {
    // A notice is recognised by its text, so the arrow and the word after it must stay in the
    // messages of NormalizeUnlockHouseParam and NormalizeItemRoomParam. The messages about
    // inferred values lack the arrow and therefore count as real warnings.
    return engine::Contains(warning, "→ index");
}

int QuestSheetParser::FindHeaderRow(const SheetRows& rows) {
    for (int row = 0; row < std::ssize(rows) && row < HeaderSearchRows; ++row) {
        if (FindColumn(rows[row], IdNames) >= 0 && FindColumn(rows[row], HeaderRowTypeNames) >= 0) {
            return row;
        }
    }
    return -1;
}

int QuestSheetParser::FindColumn(const SheetRow& header, std::span<const std::string_view> names) {
    // The whole row is searched for an exact name before any loose match is tried, so "desc en"
    // cannot take the place of a "desc" column further right.
    const int exact = FindCell(header, names, std::equal_to());
    return exact >= 0 ? exact : FindCell(header, names, Resembles);
}

std::string QuestSheetParser::Normalize(std::string_view raw) {
    const std::string lower = engine::ToLower(engine::Trim(raw));
    // Underscores and no-break spaces become plain spaces, so " Reward_Num " ends up as "reward
    // num". FindCell treats the known names in the same way, which keeps both sides comparable.
    return engine::Replace(engine::Replace(lower, "\u00A0", " "), "_", " ");
}

std::string QuestSheetParser::NormalizeNumericToken(std::string_view raw) {
    constexpr std::size_t MostDecimals = 2;
    std::string_view token = engine::Trim(raw);
    while (token.ends_with(',')) {
        token.remove_suffix(1);
    }
    if (engine::IsBlank(token)) {
        return "0";
    }
    // The comma is taken for a decimal one only when there is no point and one or two digits
    // follow: "2,5" becomes "2.5", while "1,500" and "1,500.5" stay as written.
    const std::size_t comma = token.find(',');
    if (comma == std::string_view::npos || engine::Contains(token, ".")) {
        return std::string(token);
    }
    const std::string_view decimals = token.substr(comma + 1);
    const bool isDecimalComma = decimals.size() <= MostDecimals && TryParseInt(decimals);
    return isDecimalComma ? WithPoints(token) : std::string(token);
}

bool QuestSheetParser::IsNumericToken(std::string_view raw) {
    return engine::Decimal::TryParse(WithPoints(raw)).has_value();
}

bool QuestSheetParser::IsEmptyParam(std::string_view value) {
    // Zero counts as empty, because NormalizeNumericToken turns a blank cell into "0" and the two
    // cannot be told apart afterwards.
    return engine::IsBlank(value) || engine::Trim(value) == "0";
}

std::optional<std::string> QuestSheetParser::TryExtractSeconds(std::string_view text) {
    // The word boundary keeps "5 stars" from being read as 5 seconds. A decimal comma is accepted:
    // "1,5 giây" gives "1.5".
    static const Regex Seconds(R"((\d+(?:[.,]\d+)?)\s*(?:giây|giay|seconds?|s)\b)", Case::Ignore);
    const std::optional<std::string> number = FirstGroup(Seconds, text);
    return number ? std::optional(WithPoints(*number)) : std::nullopt;
}

std::optional<std::string> QuestSheetParser::TryExtractTimes(std::string_view text) {
    static const Regex Times(R"((\d+)\s*(?:lần|lan|times?)\b)", Case::Ignore);
    return FirstGroup(Times, text);
}

std::optional<std::string> QuestSheetParser::TryExtractLevel(std::string_view text) {
    static const Regex Level(R"((?:cấp|cap|level|lv\.?)\s*(\d+))", Case::Ignore);
    return FirstGroup(Level, text);
}

std::optional<int> QuestSheetParser::TryExtractRoomIndex(std::string_view text) {
    static const Regex Room(R"(room\s*(\d+))", Case::Ignore);
    // "Room 3" gives 2. A text without a room and one with room 0 both end as 0 here, and give no
    // result.
    const int room = TryParseInt(FirstGroup(Room, text).value_or("")).value_or(0);
    return room > 0 ? std::optional(room - 1) : std::nullopt;
}
