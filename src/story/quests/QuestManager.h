#pragma once

#include "foundation/singletons/Singleton.h"

// The quest service.
class QuestManager final : public Singleton<QuestManager> {
public:
    bool IsReady() const;
    bool HasClaimableQuest() const;

    static bool IsAvailable() { return Exists(); }

    // Looks again at the quests that depend on the house.
    void NotifyHouseChanged();
};
