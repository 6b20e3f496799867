/*
 * Builds the sentence that describes a quest. Format has ResolveArgs turn the raw parameters into
 * readable words and numbers, colours them if asked, and puts them into the localized text for the
 * quest's type. Most types find that text by their place in IndexedTypes; ReachFollower has a key
 * of its own, and a type with neither gives an empty text.
 */
#include "story/quests/QuestDescriptionTemplates.h"

#include "engine/values/NumberText.h"
#include "engine/values/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestProductionTargetParser.h"
#include "story/quests/QuestRewardGranter.h"
#include "story/quests/QuestRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

using enum QuestConditionType;
namespace Keys = LocalizationKeys;

namespace {

// In the order of their texts, which count from 1.
constexpr std::array IndexedTypes{
    ConsumeCoin,       IncreaseCoin, ConsumeCoinDynamic, IncreaseCoinDynamic, UnlockRoomItem,
    UpgradeRoomItem,   UnlockHouse,  ClaimDonate,        ClaimGiftMoney,      ActivateX2Boost,
    ActivateAutoClick, HypeCount,    ClaimGiftBuff,
};

// "0" is the default of the parameters in the quest file. The comparison is exact, so "00" counts
// as set.
bool IsUnset(std::string_view raw) {
    return engine::IsBlank(raw) || raw == "0";
}

// Wraps the text in a rich text colour tag. Alpha is ignored.
std::string Colored(const std::string& text, std::optional<engine::Color> color) {
    if (!color) {
        return text;
    }
    // Without the clamp, a part outside 0 to 1 would break the two digits per channel. A part of
    // 0.5 gives 127.5, is rounded to 128 and is written as 80.
    const auto byte = [](float part) { return std::lround(std::clamp(part, 0.0f, 1.0f) * 255.0f); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color->r), byte(color->g),
                       byte(color->b), text);
}

} // namespace

std::string QuestDescriptionTemplates::Format(const QuestConfigEntry* config,
                                              const UserQuestState* persist,
                                              std::optional<engine::Color> parameterColor) {
    if (!config) {
        return {};
    }
    const Arguments arguments = ResolveArgs(*config, persist);
    const std::string first = Colored(arguments.first, parameterColor);
    // Has to come before the index lookup, which does not know this type and would end in an empty
    // text.
    if (config->Type() == ReachFollower) {
        return GameLocalization::GetWithFallback("Task.ReachFollower", "Reach {0} followers",
                                                 first);
    }
    const std::optional<int> index = TryGetTaskIndex(config->Type());
    // Reached by ClaimDonateOrGift and by a number in the file that is no known type.
    if (!index) {
        return {};
    }
    const std::string key = Keys::Task::Index(*index);
    // UpgradeRoomItem alone fills the second argument, with the amount from param2.
    if (arguments.second) {
        return GameLocalization::Get(key, first, Colored(*arguments.second, parameterColor));
    }
    return NeedsArg0(config->Type()) ? GameLocalization::Get(key, first)
                                     : GameLocalization::Get(key);
}

QuestDescriptionTemplates::Arguments
QuestDescriptionTemplates::ResolveArgs(const QuestConfigEntry& config,
                                       const UserQuestState* persist) {
    switch (config.Type()) {
    case ConsumeCoin:
    case IncreaseCoin:
    case ReachFollower:
        return {FormatAmount(config.param1)};
    case ConsumeCoinDynamic:
    case IncreaseCoinDynamic: {
        // For these types param1 is in seconds of income, while the snapshot holds the target
        // fixed when the quest started. Without a record or a usable snapshot, the number from
        // param1 is shown as it is.
        const bool hasTarget = persist && !IsUnset(persist->targetSnapshot);
        return {FormatAmount(hasTarget ? persist->targetSnapshot : config.param1)};
    }
    case UnlockRoomItem:
        return {FormatProductionName(config.param1)};
    case UpgradeRoomItem:
        return {FormatProductionName(config.param1), FormatAmount(config.param2)};
    case UnlockHouse:
        return {FormatRoomNumber(config.param1)};
    case ClaimDonate:
    case HypeCount:
        // An unset count is worded as one.
        return {IsUnset(config.param1) ? "1" : FormatAmount(config.param1)};
    case ClaimGiftMoney:
    case ClaimGiftBuff:
        return {FormatGiftName(config.param1)};
    default:
        return {};
    }
}

// The number follows the array, not the enum: ClaimDonate has the value 9 but stands eighth, so
// its text is number 8. Inserting a type in the middle would shift the texts of those behind it.
std::optional<int> QuestDescriptionTemplates::TryGetTaskIndex(QuestConditionType type) {
    const auto found = std::ranges::find(IndexedTypes, type);
    if (found == IndexedTypes.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - IndexedTypes.begin()) + 1;
}

// The texts of these two boosts are fetched without an argument.
bool QuestDescriptionTemplates::NeedsArg0(QuestConditionType type) {
    return type != ActivateX2Boost && type != ActivateAutoClick;
}

std::string QuestDescriptionTemplates::FormatAmount(std::string_view raw) {
    if (engine::IsBlank(raw)) {
        return "0";
    }
    const std::optional<engine::Decimal> amount = QuestRewardGranter::TryParseDecimal(raw);
    // A text that is no number is shown trimmed but otherwise unchanged.
    return amount ? QuestManager::FormatShort(*amount) : std::string(engine::Trim(raw));
}

// One parameter can name a skill, a room item or the closet, so the parsed kind decides which key
// is used. An unreadable one is given back as it stands.
std::string QuestDescriptionTemplates::FormatProductionName(std::string_view param1) {
    const QuestProductionTarget target = QuestProductionTargetParser::TryParse(param1);
    if (!target.IsValid) {
        return std::string(param1);
    }
    if (target.Kind == QuestProductionKind::Skill) {
        return GameLocalization::Get(Keys::Content::SkillName(target.ClosetOrSkillId));
    }
    if (target.Kind == QuestProductionKind::ItemRoom) {
        return GameLocalization::Get(
            Keys::Content::RoomName(target.House, static_cast<int>(target.Item)));
    }
    // What is left is the closet: either the shared one, with one general name, or a single piece
    // named by its id.
    return GameLocalization::Get(target.IsSharedCloset
                                     ? Keys::Task::Closet
                                     : Keys::Content::ClothesName(target.ClosetOrSkillId));
}

std::string QuestDescriptionTemplates::FormatRoomNumber(std::string_view param1) {
    const std::optional<int> house = engine::TryParseInt(param1);
    // Houses count from 0 in the file and from 1 for the player: "0" becomes "1". Numbers out of
    // range are pulled to the nearest house, so "9" becomes "6" and "-2" becomes "1".
    return house ? std::to_string(std::clamp(*house, 0, HouseCount - 1) + 1) : std::string(param1);
}

// An unknown gift gets a general word instead of the raw parameter, unlike the other formatters.
std::string QuestDescriptionTemplates::FormatGiftName(std::string_view param1) {
    if (const std::optional<GiftType> gift = QuestRules::TryParseGift(param1)) {
        return GameLocalization::Get(Keys::Content::GiftTitle(*gift));
    }
    return GameLocalization::GetWithFallback("Content.Gift.Unknown.Title", "Gift");
}
