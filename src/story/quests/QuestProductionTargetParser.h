#pragma once

#include "data/save/TypeCloset.h"
#include "data/save/TypeItemRoom.h"
#include "data/save/TypeSkill.h"
#include "foundation/content/HouseType.h"

#include <limits>
#include <optional>
#include <string_view>

enum class QuestProductionKind { Closet, ItemRoom, Skill };

// What a quest wants unlocked or upgraded: the closet or an outfit, a room item, or a skill.
struct QuestProductionTarget {
    QuestProductionKind Kind = QuestProductionKind::Closet;
    int ClosetOrSkillId = 0;
    HouseType House = HouseType::House1;
    TypeItemRoom Item = TypeItemRoom::Item1;
    // The closet as a whole, and not one outfit.
    bool IsSharedCloset = false;
    bool IsValid = false;

    TypeCloset Outfit() const { return static_cast<TypeCloset>(ClosetOrSkillId); }
    TypeSkill Skill() const { return static_cast<TypeSkill>(ClosetOrSkillId); }
};

// Reads a quest's target, and measures it against the save.
class QuestProductionTargetParser final {
public:
    // The level of an item in a house that the player has left behind.
    static constexpr int FinishedLevel = std::numeric_limits<int>::max();

    QuestProductionTargetParser() = delete;

    // The forms are 0, 0_outfit, 1_house_item and 2_skill, all counted from 0. Any other text
    // gives a target that is not valid.
    static QuestProductionTarget TryParse(std::string_view param1);
    static std::optional<int> TryParseNonNegativeInt(std::string_view raw);

    // These read the save, so they are apart from what the importer uses, in
    // QuestProductionLevels.cpp. A room item's saved level is -1 until it is bought.
    static int GetCurrentLevel(const QuestProductionTarget& target);
    static bool IsUnlocked(const QuestProductionTarget& target);
    // The level as the player sees it.
    static int GetUpgradeProgress(const QuestProductionTarget& target, int targetLevel);
};
