/*
 * Works out what a quest pays and credits it. Grant and the quest display both use
 * TryResolveRewardAmount, so the amount shown and the amount paid follow one rule. The parse
 * helpers return nothing for unreadable text and leave the fallback to their callers.
 */
#include "story/quests/QuestRewardGranter.h"

#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/values/NumberText.h"
#include "ui/screens/shops/TicketRewardUtility.h"

#include <algorithm>
#include <cmath>

using engine::BigInteger;
using engine::Decimal;

bool QuestRewardGranter::IsTicketReward(const QuestConfigEntry& config) {
    return config.Type() == QuestConditionType::UnlockHouse;
}

std::optional<QuestRewardGranter::Reward>
QuestRewardGranter::TryResolveRewardAmount(const QuestConfigEntry* config,
                                           const UserQuestState* state) {
    if (!config) {
        return std::nullopt;
    }
    const Decimal reward = TryParseDecimal(config->rewardNum).value_or(0);
    if (IsTicketReward(*config)) {
        // Tickets are paid at face value, rounded up, so 2.5 gives 3; income plays no part.
        return Reward{.amount = reward.Ceiling(), .isTicket = true};
    }
    Decimal income = state ? TryParseDecimal(state->gpsSnapshot).value_or(0) : 0;
    // A missing, unreadable or non-positive snapshot falls back to the current GetPassGps value. A
    // reward of 60 with a snapshot of 2.5 comes to 150 coins.
    if (income <= 0) {
        income = DataManager::GetPassGps();
    }
    return Reward{.amount = Decimal::SaturatingMultiply(reward, income).Ceiling()};
}

void QuestRewardGranter::Grant(const QuestConfigEntry* config, const UserQuestState* state) {
    const std::optional<Reward> reward = TryResolveRewardAmount(config, state);
    if (!reward || reward->amount <= 0) {
        return;
    }
    if (reward->isTicket) {
        TicketRewardUtility::AddTickets(ToBigInteger(reward->amount));
    } else {
        StaticVariables::AddCoin(ToBigInteger(reward->amount));
    }
}

std::optional<Decimal> QuestRewardGranter::TryParseDecimal(std::string_view raw) {
    if (const std::optional<Decimal> value = Decimal::TryParse(raw)) {
        return value;
    }
    // A number too large for Decimal gets a second try as a double and is then saturated. Infinity
    // and NaN are refused.
    const std::optional<double> huge = engine::TryParseDouble(raw);
    if (huge && std::isfinite(*huge)) {
        return Decimal::SaturatingFrom(*huge);
    }
    return std::nullopt;
}

std::optional<BigInteger> QuestRewardGranter::TryParseBigInteger(std::string_view raw) {
    // Whole numbers are tried first to keep every digit, since the route through Decimal can
    // saturate. That route is for text such as "12.7", which becomes 12.
    if (std::optional<BigInteger> whole = BigInteger::TryParse(raw)) {
        return whole;
    }
    const std::optional<Decimal> value = TryParseDecimal(raw);
    return value ? std::optional(ToBigInteger(*value)) : std::nullopt;
}

BigInteger QuestRewardGranter::ToBigInteger(Decimal value) {
    return value > 0 ? value.ToBigInteger() : 0;
}
