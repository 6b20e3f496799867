/*
 * Decides when a quest has reached its target and keeps its record in step. Counters come in
 * through Advance and thresholds through Measure; both end in SetProgress, which stores the
 * progress as text and calls MarkReached once the target is met. Event quests are filtered by
 * AcceptsEvent and go straight to MarkReached. Numbers that cannot be read take a fallback chosen
 * at the place of use.
 */
#include "story/quests/QuestRules.h"

#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/values/NumberText.h"
#include "engine/values/Text.h"
#include "services/tracking/TrackingManager.h"
#include "story/quests/QuestProductionTargetParser.h"
#include "story/quests/QuestRewardGranter.h"

#include <algorithm>
#include <limits>

using engine::Decimal;
using engine::Log;
using enum QuestConditionType;

namespace {

// Lets a sum that rounding has left a hair below its target still count as reached.
constexpr Decimal ReachedTolerance = Decimal::Scaled(1, 7);

Decimal ParseDecimal(std::string_view raw, Decimal fallback) {
    return QuestRewardGranter::TryParseDecimal(raw).value_or(fallback);
}

std::string TrimmedOr(std::string_view raw, std::string_view fallback) {
    return std::string(engine::IsBlank(raw) ? fallback : engine::Trim(raw));
}

int ParseCount(std::string_view raw) {
    // A count is at least 1: "0", "-4" and unreadable text all give 1.
    return std::max(QuestRules::ParseInt(raw, 1), 1);
}

Decimal MeasureUnlock(const QuestConfigEntry& config) {
    const QuestProductionTarget target = QuestProductionTargetParser::TryParse(config.param1);
    if (!target.IsValid) {
        Log::Warning("[QuestManager] Invalid unlock param1='{0}' quest={1}", config.param1,
                     config.id);
    }
    // An invalid target is still measured after the warning; it counts as locked, so the quest
    // stays at 0.
    return QuestProductionTargetParser::IsUnlocked(target) ? 1 : 0;
}

Decimal MeasureUpgrade(const QuestConfigEntry& config) {
    const QuestProductionTarget target = QuestProductionTargetParser::TryParse(config.param1);
    if (!target.IsValid) {
        Log::Warning("[QuestManager] Invalid upgrade param1='{0}' quest={1}", config.param1,
                     config.id);
    }
    // For an item in a house left behind, this gives the parsed target level itself, which
    // completes the quest.
    return QuestProductionTargetParser::GetUpgradeProgress(target, ParseCount(config.param2));
}

Decimal MeasureThreshold(const QuestConfigEntry& config) {
    if (config.Type() == UnlockHouse) {
        const int house = static_cast<int>(StaticVariables::HouseTypeCurrent());
        // Uses >= so that a player already past the wanted house also completes the quest.
        return house >= QuestRules::ParseInt(config.param1, 0) ? 1 : 0;
    }
    if (config.Type() == ReachFollower) {
        return Decimal::SaturatingFrom(StaticVariables::Follower());
    }
    // Every type not handled above is taken for an upgrade quest, so Measure must be called for
    // threshold types only.
    return config.Type() == UnlockRoomItem ? MeasureUnlock(config) : MeasureUpgrade(config);
}

void SetProgress(const QuestSlotRuntime& slot, Decimal progress) {
    // Stored before the test because MarkReached then replaces it with the target: 130 of 100 is
    // finally saved as 100.
    slot.Persist->progress = QuestRewardGranter::SerializeDecimal(progress);
    if (Decimal::SaturatingAdd(progress, ReachedTolerance) >= QuestRules::TargetOf(*slot.Persist)) {
        QuestRules::MarkReached(slot);
    }
}

} // namespace

bool QuestRules::IsOneShot(QuestConditionType type) {
    // These types all fall to the default target of "1" in TargetFor; one added here should do so
    // too.
    return type == UnlockRoomItem || type == UnlockHouse || type == ClaimGiftMoney ||
           type == ActivateX2Boost || type == ActivateAutoClick || type == ClaimGiftBuff;
}

bool QuestRules::IsThreshold(QuestConditionType type) {
    // UnlockRoomItem and UnlockHouse are one-shot as well: they are measured like the others here
    // but shown as 0/1 or 1/1.
    return type == UnlockRoomItem || type == UpgradeRoomItem || type == UnlockHouse ||
           type == ReachFollower;
}

int QuestRules::ParseInt(std::string_view raw, int fallback) {
    using Limits = std::numeric_limits<int>;
    // Parsing as Decimal lets out-of-range numbers be clamped instead of refused, so "5000000000"
    // gives 2147483647.
    const Decimal value = ParseDecimal(raw, fallback);
    return static_cast<int>(std::clamp<Decimal>(value, Limits::min(), Limits::max()).ToInt64());
}

std::optional<GiftType> QuestRules::TryParseGift(std::string_view param1) {
    // Unreadable text becomes -1, so this depends on GiftType having no member with that value.
    const auto gift = static_cast<GiftType>(engine::TryParseInt(param1).value_or(-1));
    return engine::IsDefined(gift) ? std::optional(gift) : std::nullopt;
}

std::string QuestRules::TargetFor(const QuestConfigEntry& config, Decimal income) {
    switch (config.Type()) {
    case ConsumeCoin:
    case IncreaseCoin:
        return QuestRewardGranter::SerializeDecimal(ParseDecimal(config.param1, 0).Ceiling());
    case ConsumeCoinDynamic:
    case IncreaseCoinDynamic: {
        // The target is income times seconds: 2.5 a second for 30 seconds gives 75 coins. Negative
        // seconds count as 0, and the floor of 1 below keeps a player without income from getting
        // a target of 0.
        const Decimal seconds = std::max<Decimal>(ParseDecimal(config.param1, 0), 0);
        const Decimal coins = Decimal::SaturatingMultiply(income, seconds).Ceiling();
        return QuestRewardGranter::SerializeDecimal(std::max<Decimal>(coins, 1));
    }
    case UpgradeRoomItem:
        return TrimmedOr(config.param2, "1");
    case ReachFollower:
        // A blank param1 gives a target of 0, which the first measurement already meets.
        return TrimmedOr(config.param1, "0");
    case ClaimDonate:
    case HypeCount:
        return std::to_string(ParseCount(config.param1));
    default:
        return "1";
    }
}

Decimal QuestRules::ProgressOf(const UserQuestState& record) {
    return ParseDecimal(record.progress, 0);
}

Decimal QuestRules::TargetOf(const UserQuestState& record) {
    return ParseDecimal(record.targetSnapshot, 1);
}

void QuestRules::Advance(const QuestSlotRuntime& slot, Decimal amount) {
    SetProgress(slot, Decimal::SaturatingAdd(ProgressOf(*slot.Persist), amount));
}

void QuestRules::Measure(const QuestSlotRuntime& slot) {
    // Replaces the stored progress where Advance adds to it, so a running quest's progress can
    // also go down.
    SetProgress(slot, MeasureThreshold(*slot.Config));
}

void QuestRules::MarkReached(const QuestSlotRuntime& slot) {
    UserQuestState& record = *slot.Persist;
    // The check makes repeated calls harmless, so success is tracked once. Any other state is
    // overwritten, so callers must pass running slots only.
    if (record.state != QuestState::BeClaimed) {
        record.state = QuestState::BeClaimed;
        record.progress = QuestRewardGranter::SerializeDecimal(TargetOf(record));
        TrackingManager::LogQuestSuccess(slot.Id());
    }
}

bool QuestRules::AcceptsEvent(const QuestConfigEntry& config, std::optional<GiftType> gift) {
    // Without a gift, only the two activation types accept the event; a gift quest never completes
    // this way.
    if (!gift) {
        return config.Type() == ActivateX2Boost || config.Type() == ActivateAutoClick;
    }
    // A non-negative param1 names one exact gift. Negative or unreadable text accepts the whole
    // group for the quest's type instead.
    if (const int wanted = ParseInt(config.param1, -1); wanted >= 0) {
        return static_cast<int>(*gift) == wanted;
    }
    switch (config.Type()) {
    case ClaimGiftMoney:
        return gift == GiftType::SmallMoneyPack || gift == GiftType::BigMoneyPack;
    case ClaimGiftBuff:
        // Depends on the order of GiftType: a member declared between these two would count as a
        // buff as well.
        return gift >= GiftType::ReducePrice && gift <= GiftType::X10Income;
    default:
        return true;
    }
}
