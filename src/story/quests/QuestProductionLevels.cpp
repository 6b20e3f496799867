/*
 * Reads from the save how far a production target has come. GetCurrentLevel gives the level, or -1
 * for an invalid target or a later house; GetUpgradeProgress turns that into a count, and
 * IsUnlocked tests whether the count is above 0, except for valid closet targets, which it asks
 * ClosetService about.
 */
#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"
#include "story/quests/QuestProductionTargetParser.h"

#include <algorithm>

using Kind = QuestProductionKind;

int QuestProductionTargetParser::GetCurrentLevel(const QuestProductionTarget& target) {
    if (!target.IsValid) {
        return -1;
    }
    if (target.Kind == Kind::Skill) {
        return StaticVariables::GetSkillLevel(target.Skill());
    }
    if (target.Kind == Kind::Closet) {
        return ClosetService::GetEffectiveLevel();
    }
    const HouseType house = StaticVariables::HouseTypeCurrent();
    if (target.House == house) {
        return StaticVariables::GetItemRoomLevel(target.Item);
    }
    // Relies on houses being declared in the order they are played.
    return target.House < house ? FinishedLevel : -1;
}

bool QuestProductionTargetParser::IsUnlocked(const QuestProductionTarget& target) {
    if (target.IsValid && target.Kind == Kind::Closet) {
        return target.IsSharedCloset ? ClosetService::Level() > 0
                                     : ClosetService::IsUnlocked(target.Outfit());
    }
    return GetUpgradeProgress(target, 1) > 0;
}

int QuestProductionTargetParser::GetUpgradeProgress(const QuestProductionTarget& target,
                                                    int targetLevel) {
    const int level = GetCurrentLevel(target);
    // Has to come before the + 1 below, which would overflow FinishedLevel. Returning the target,
    // say 5 for 5, shows the quest as exactly full.
    if (level == FinishedLevel) {
        return std::max(targetLevel, 1);
    }
    // A room item saved at -1 gives 0 and one saved at 0 gives 1. The max turns the -1 of an
    // invalid target into 0.
    return std::max(target.Kind == Kind::ItemRoom ? level + 1 : level, 0);
}
