#pragma once

#include "engine/values/EnumNames.h"
#include "engine/values/Fields.h"

#include <string>

// BeClaimed is a quest that is done and waits for its claim; Claim is one that has been paid.
ENGINE_ENUM(QuestState, Inactive, Activate, BeClaimed, Claim);

// The saved progress of one quest. The three texts are numbers.
struct UserQuestState {
    int id = 0;
    QuestState state = QuestState::Inactive;
    std::string progress = "0";
    std::string targetSnapshot = "0";
    std::string gpsSnapshot = "0";
    bool isDaily = false;

    ENGINE_FIELDS(id, state, progress, targetSnapshot, gpsSnapshot, isDaily)
    bool operator==(const UserQuestState&) const = default;
};
