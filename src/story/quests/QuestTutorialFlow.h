#pragma once

#include "engine/scene/Object.h"

// The hints that introduce the quests and lead to the first claim.
class QuestTutorialFlow final {
public:
    QuestTutorialFlow() = delete;

    static bool IsClaimTutorialAvailable();
    static bool IsIntroDoneOrSkipped();
    static bool TryShowHomeStep(engine::Ref<engine::Object> taskButton);
};
