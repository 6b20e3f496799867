#pragma once

#include "engine/values/Fields.h"

#include <string>
#include <vector>

// What a quest asks for. The quest file and the sheet hold the number.
enum class QuestConditionType {
    ConsumeCoin = 1,
    IncreaseCoin,
    // The amount is given in seconds of the passive income at the quest's start.
    ConsumeCoinDynamic,
    IncreaseCoinDynamic,
    // Of any production target: a room item, a skill or the closet.
    UnlockRoomItem,
    UpgradeRoomItem,
    UnlockHouse,
    ReachFollower,
    ClaimDonate,
    ClaimGiftMoney,
    // Nothing advances it.
    ClaimDonateOrGift,
    ActivateX2Boost,
    ActivateAutoClick,
    HypeCount,
    ClaimGiftBuff,
};

// One quest of the file. assets/story/README.md says what the parameters mean for each type.
struct QuestConfigEntry {
    int id = 0;
    // The quest to be claimed first; 0 or less for none.
    int preconditionId = 0;
    int conditionType = 0;
    std::string param1 = "0";
    std::string param2 = "0";
    // Seconds of passive income, or tickets for a new house.
    std::string rewardNum = "0";

    QuestConditionType Type() const { return static_cast<QuestConditionType>(conditionType); }

    ENGINE_FIELDS(id, preconditionId, conditionType, param1, param2, rewardNum)
};

// The quest file. Quests start in this order.
struct QuestConfigList {
    std::vector<QuestConfigEntry> items;

    ENGINE_FIELDS(items)
};
