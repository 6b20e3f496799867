#pragma once

#include "foundation/singletons/Singleton.h"

// The quest service.
class QuestManager final : public Singleton<QuestManager> {
public:
    static bool IsAvailable() { return Exists(); }

    // Looks again at the quests that depend on the house.
    void NotifyHouseChanged();
};
