#pragma once

#include "engine/values/Decimal.h"
#include "story/quests/QuestConfig.h"

#include <optional>
#include <string>
#include <string_view>

struct UserQuestState;

// Works out and pays a quest's reward, and reads and writes the numbers of quest data.
class QuestRewardGranter final {
public:
    struct Reward {
        engine::Decimal amount;
        bool isTicket = false;
    };

    QuestRewardGranter() = delete;

    static bool IsTicketReward(const QuestConfigEntry& config);
    // Coins are so many seconds of the passive income that the player had when the quest began.
    // None without a config; the record may be null.
    static std::optional<Reward> TryResolveRewardAmount(const QuestConfigEntry* config,
                                                        const UserQuestState* state);
    static void Grant(const QuestConfigEntry* config, const UserQuestState* state);

    // A number beyond the decimal range reads as the end of that range.
    static std::optional<engine::Decimal> TryParseDecimal(std::string_view raw);
    static std::optional<engine::BigInteger> TryParseBigInteger(std::string_view raw);
    // Drops the fraction. Never below 0.
    static engine::BigInteger ToBigInteger(engine::Decimal value);
    static std::string SerializeDecimal(engine::Decimal value) { return value.ToString(); }
    static std::string SerializeBigInteger(const engine::BigInteger& value) {
        return value.ToString();
    }
};
