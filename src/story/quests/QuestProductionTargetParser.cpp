/*
 * Parses a production quest's param1 into a QuestProductionTarget. TryParse splits the text at
 * underscores, reads the first part as the kind and chooses a form by the kind and the number of
 * parts, and the helpers check the ids against their enums. Failure returns a default target with
 * IsValid false, so callers must test that flag before using the other fields.
 */
#include "story/quests/QuestProductionTargetParser.h"

#include "engine/values/NumberText.h"
#include "engine/values/Text.h"

namespace {

using Kind = QuestProductionKind;

template <class Enum>
std::optional<Enum> TryParseMember(std::string_view text) {
    const std::optional<int> number = QuestProductionTargetParser::TryParseNonNegativeInt(text);
    // None doubles as the mark for unreadable text, so a number that means None is refused along
    // with undefined ones.
    const Enum value = number ? static_cast<Enum>(*number) : Enum::None;
    return value != Enum::None && engine::IsDefined(value) ? std::optional(value) : std::nullopt;
}

QuestProductionTarget WholeCloset() {
    return {.ClosetOrSkillId = static_cast<int>(TypeCloset::None),
            .IsSharedCloset = true,
            .IsValid = true};
}

template <class Enum>
QuestProductionTarget ParseOutfitOrSkill(Kind kind, std::string_view text) {
    const std::optional<Enum> id = TryParseMember<Enum>(text);
    if (!id) {
        return {};
    }
    return {.Kind = kind, .ClosetOrSkillId = static_cast<int>(*id), .IsValid = true};
}

QuestProductionTarget ParseRoomItem(std::string_view houseText, std::string_view itemText) {
    const auto house = TryParseMember<HouseType>(houseText);
    const auto item = TryParseMember<TypeItemRoom>(itemText);
    if (!house || !item) {
        return {};
    }
    return {.Kind = Kind::ItemRoom, .House = *house, .Item = *item, .IsValid = true};
}

} // namespace

QuestProductionTarget QuestProductionTargetParser::TryParse(std::string_view param1) {
    const std::vector<std::string> parts = engine::Split(engine::Trim(param1), '_');
    const std::optional<int> number = parts.empty() ? std::nullopt : engine::TryParseInt(parts[0]);
    if (!number) {
        return {};
    }
    // The cast accepts any integer. A kind that is not declared matches no branch below and ends
    // as an invalid target.
    const auto kind = static_cast<Kind>(*number);
    if (kind == Kind::Closet && parts.size() == 1) {
        return WholeCloset();
    }
    if (kind == Kind::Closet && parts.size() == 2) {
        return ParseOutfitOrSkill<TypeCloset>(kind, parts[1]);
    }
    if (kind == Kind::Skill && parts.size() == 2) {
        return ParseOutfitOrSkill<TypeSkill>(kind, parts[1]);
    }
    // For "1_0_2" the house is read from "0" and the item from "2"; if either fails, the whole
    // target is invalid.
    if (kind == Kind::ItemRoom && parts.size() == 3) {
        return ParseRoomItem(parts[1], parts[2]);
    }
    return {};
}

std::optional<int> QuestProductionTargetParser::TryParseNonNegativeInt(std::string_view raw) {
    const std::optional<int> value = engine::TryParseInt(raw);
    // An empty optional compares as less than any number, so failed parses and negative values
    // both end as nullopt.
    return value >= 0 ? value : std::nullopt;
}
