/*
 * Joins an active quest's config with its saved record, borrowing both through pointers that may
 * be null, so Id, State and ConditionType have fallbacks.
 */
#pragma once

#include "data/save/UserQuestState.h"
#include "story/quests/QuestConfig.h"
#include "story/quests/QuestDescriptionTemplates.h"

// An active quest: what it asks for, and its record in the save.
struct QuestSlotRuntime {
    const QuestConfigEntry* Config = nullptr;
    UserQuestState* Persist = nullptr;

    int Id() const {
        if (Config) {
            return Config->id;
        }
        return Persist ? Persist->id : 0;
    }
    QuestState State() const { return Persist ? Persist->state : QuestState::Inactive; }
    // ConsumeCoin is also the answer without a config, so it does not prove that there is one.
    QuestConditionType ConditionType() const {
        return Config ? Config->Type() : QuestConditionType::ConsumeCoin;
    }
    std::string GetDescription() const {
        return QuestDescriptionTemplates::Format(Config, Persist);
    }
};
