/*
 * Turns the text of a data file into a table, or into nothing if the text is blank, is broken JSON
 * or leaves no entries. The public functions share one parser and differ in the repair that they
 * pass to it. Closet, room and skill tables are repaired here, while ranks and chat tables come
 * out as read.
 */
#include "data/tables/TableFiles.h"

#include "data/tables/TableRepair.h"
#include "engine/log/Log.h"
#include "engine/values/JsonMapping.h"
#include "engine/values/Text.h"

using engine::Json;

namespace {

template <class Table>
std::optional<Table> Parse(std::string_view text, std::string_view name,
                           void (*repair)(Table&, const Json&) = nullptr) {
    // Blank text gives nothing without an error in the log, unlike text that fails to parse.
    if (engine::IsBlank(text)) {
        return std::nullopt;
    }
    try {
        const Json document = Json::Parse(text);
        Table table = engine::FromJsonNode<Table>(document);
        if (repair) {
            repair(table, document);
        }
        // Counted after the repair, so a table that the repair leaves empty is refused as well.
        return EntryCount(table) > 0 ? std::optional(std::move(table)) : std::nullopt;
    } catch (const engine::JsonError& error) {
        engine::Log::Error("Failed to parse {} data: {}", name, error.what());
        return std::nullopt;
    }
}

bool HoldsNull(const Json& list) {
    return list.IsArray() && std::ranges::any_of(list.Items(), &Json::IsNull);
}

void RepairRoom(RoomData& table, const Json& document) {
    const Json& items = document["Items"];
    // Looks for nulls in the document itself and notes them in the table before the repair runs.
    table.hasMissingEntries = HoldsNull(items);
    for (std::size_t index = 0; index < items.Size(); ++index) {
        // Adds to the flag, so a later item with whole levels does not clear what an earlier one
        // set.
        table.hasMissingEntries |= HoldsNull(items[index]["Levels"]);
    }
    NormalizeRoomData(table);
}

} // namespace

std::optional<ClothesData> TryParseClothesJson(std::string_view text) {
    // The lambda only fits the one-argument repair to the parser's signature, and captures nothing
    // so that it can become a function pointer.
    return Parse<ClothesData>(text, "clothes JSON",
                              [](ClothesData& table, const Json&) { NormalizeClothesData(table); });
}

std::optional<RoomData> TryParseRoomJson(std::string_view text) {
    return Parse<RoomData>(text, "room JSON", RepairRoom);
}

std::optional<SkillData> TryParseSkillJson(std::string_view text) {
    return Parse<SkillData>(text, "skill JSON",
                            [](SkillData& table, const Json&) { NormalizeSkillData(table); });
}

std::optional<RankFollowerData> TryParseFallbackRankFollowerData(std::string_view text) {
    // No repair is passed; GameTables::SetRankFollowerData does it when the table is installed.
    return Parse<RankFollowerData>(text, "fallback rank follower");
}

std::optional<ChatNamesData> TryParseFallbackChatNamesData(std::string_view text) {
    return Parse<ChatNamesData>(text, "fallback chat names");
}

std::optional<ChatCommentsData> TryParseFallbackChatCommentsData(std::string_view text) {
    return Parse<ChatCommentsData>(text, "fallback chat comments");
}
