/*
 * Turns an active quest slot into what a list can draw: text, reward, progress and icon.
 * TryGetTaskUiData finds the slot by id and gathers these from the description, reward and rule
 * helpers. The icon is picked in steps: first one made for the quest's own target or gift, then
 * the default for its type, and an empty sprite if neither exists.
 */
#include "core/closet/ClosetDataSO.h"
#include "data/DataManager.h"
#include "data/resources/ResourceManager.h"
#include "data/resources/SkillDataSO.h"
#include "data/save/StaticVariables.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestProductionTargetParser.h"
#include "story/quests/QuestRewardGranter.h"
#include "story/quests/QuestRules.h"

#include <algorithm>

using engine::Decimal;
using engine::Sprite;
using enum QuestConditionType;

namespace {

// The thing as it will look when the quest is done.
Sprite ProductionIcon(const QuestConfigEntry& config) {
    const QuestProductionTarget target = QuestProductionTargetParser::TryParse(config.param1);
    if (!target.IsValid) {
        return {};
    }
    // An upgrade quest is drawn at the level it aims for, with an unreadable param2 counting as 1.
    // An unlock quest is drawn at level 0.
    const bool isUpgrade = config.Type() == UpgradeRoomItem;
    const int level = isUpgrade ? QuestRules::ParseInt(config.param2, 1) : 0;
    if (target.Kind == QuestProductionKind::Skill) {
        const int stage =
            isUpgrade ? DataManager::GetSkillIconVisualIndex(target.Skill(), level) : 0;
        return SkillDataSO::GetIcon(target.Skill(), stage);
    }
    // The shared closet names no outfit of its own, so the current one stands in for it.
    if (target.Kind == QuestProductionKind::Closet) {
        return ClosetDataSO::GetIcon(target.IsSharedCloset ? StaticVariables::TypeClosetCurrent()
                                                           : target.Outfit());
    }
    // Room icons are asked for only in the current house. The empty sprite returned otherwise
    // makes ResolveTaskIcon fall back to the default icon.
    if (target.House != StaticVariables::HouseTypeCurrent() || !ResourceManager::Exists()) {
        return {};
    }
    return ResourceManager::Instance()->GetRoomItemIcon(target.Item, std::max(level, 0));
}

} // namespace

std::optional<TaskUiData>
QuestManager::TryGetTaskUiData(int questId, std::optional<engine::Color> parameterColor) const {
    const QuestSlotRuntime* slot = FindSlot(questId);
    if (!slot) {
        return std::nullopt;
    }
    // A listed slot must hold both Config and Persist, because the reward and the ratio below are
    // dereferenced unchecked. The reward is empty only without a config, the ratio if either
    // pointer is null.
    return TaskUiData{
        .typeId = slot->Config->conditionType,
        .content = QuestDescriptionTemplates::Format(slot->Config, slot->Persist, parameterColor),
        .rewardAmount =
            QuestRewardGranter::TryResolveRewardAmount(slot->Config, slot->Persist)->amount,
        .progress01 = TryGetProgressRatio(*slot)->ratio,
        .icon = ResolveTaskIcon(*slot->Config),
    };
}

TaskUiData QuestManager::GetTaskUiData(int questId,
                                       std::optional<engine::Color> parameterColor) const {
    // An inactive id gives the default data, whose typeId is 1, so a caller that must tell the
    // cases apart needs TryGetTaskUiData.
    return TryGetTaskUiData(questId, parameterColor).value_or(TaskUiData{});
}

std::optional<QuestManager::Progress>
QuestManager::TryGetProgressRatio(const QuestSlotRuntime& slot) {
    if (!slot.Config || !slot.Persist) {
        return std::nullopt;
    }
    // One-shot quests are judged by their state and not by the stored numbers, so nothing lies
    // between 0/1 and 1/1.
    if (QuestRules::IsOneShot(slot.ConditionType())) {
        const bool isDone =
            slot.State() == QuestState::BeClaimed || slot.State() == QuestState::Claim;
        return isDone ? Progress{1.0f, "1/1"} : Progress{0.0f, "0/1"};
    }
    const Decimal progress = QuestRules::ProgressOf(*slot.Persist);
    Decimal target = QuestRules::TargetOf(*slot.Persist);
    // Keeps the divisor positive when the stored target is zero or negative.
    if (target <= 0) {
        target = 1;
    }
    // Only the ratio is clamped. Progress 250 of 400 gives 0.625 and "250/400"; 500 of 400 gives
    // 1.0, yet the label still says "500/400".
    return Progress{std::clamp(Decimal::SaturatingDivide(progress, target).ToFloat(), 0.0f, 1.0f),
                    FormatShort(progress) + "/" + FormatShort(target)};
}

std::string QuestManager::FormatShort(Decimal value) {
    constexpr int FirstShortened = 1000;
    // Rounding comes before the comparison, so 999.2 becomes 1000 and already takes the short
    // form, while 12.1 becomes "13".
    const engine::BigInteger whole = value.Ceiling().ToBigInteger();
    return whole < FirstShortened ? whole.ToString() : NumberShortFormatter::Format(whole, 1);
}

Sprite QuestManager::ResolveTaskIcon(const QuestConfigEntry& config) const {
    const QuestConditionType type = config.Type();
    Sprite icon;
    if (type == UnlockRoomItem || type == UpgradeRoomItem) {
        icon = ProductionIcon(config);
    } else if (type == ClaimGiftMoney || type == ClaimGiftBuff) {
        icon = GiftIcon(config);
    }
    // A specific icon wins over the default. The end check has to come before the iterator is
    // read, since a type may have no default entry.
    const auto usual = std::ranges::find(defaultTaskIcons, type, &SpriteTaskData::TypeId);
    return icon || usual == defaultTaskIcons.end() ? icon : usual->Sprite;
}

Sprite QuestManager::GiftIcon(const QuestConfigEntry& config) const {
    const std::optional<GiftType> gift = QuestRules::TryParseGift(config.param1);
    for (const GiftBuffTaskIconData& entry : giftBuffTaskIcons) {
        // An unreadable gift is an empty optional, which equals no entry. An entry without a
        // sprite is passed over, so a later one for the same gift can still serve.
        if (entry.GiftType == gift && entry.Sprite) {
            return entry.Sprite;
        }
    }
    return {};
}
