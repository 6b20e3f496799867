#pragma once

#include "engine/values/Decimal.h"
#include "foundation/content/GiftType.h"
#include "story/quests/QuestSlotRuntime.h"

#include <optional>
#include <string_view>

// What each type of quest aims at, and how one quest gets there.
class QuestRules final {
public:
    QuestRules() = delete;

    // It is done or not, with nothing in between.
    static bool IsOneShot(QuestConditionType type);
    // Its progress can be read from the save at any time.
    static bool IsThreshold(QuestConditionType type);

    // Drops a fraction.
    static int ParseInt(std::string_view raw, int fallback);
    // The gift that the first parameter names.
    static std::optional<GiftType> TryParseGift(std::string_view param1);

    static std::string TargetFor(const QuestConfigEntry& config, engine::Decimal income);
    static engine::Decimal ProgressOf(const UserQuestState& record);
    static engine::Decimal TargetOf(const UserQuestState& record);

    // Each makes the quest claimable when that brings it to its target. None of them saves.
    static void Advance(const QuestSlotRuntime& slot, engine::Decimal amount);
    static void Measure(const QuestSlotRuntime& slot);
    static void MarkReached(const QuestSlotRuntime& slot);

    // Whether an event, with the gift that it is about, is the one that the quest waits for.
    static bool AcceptsEvent(const QuestConfigEntry& config, std::optional<GiftType> gift);
};
