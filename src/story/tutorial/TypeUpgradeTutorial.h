#pragma once

#include "engine/values/EnumNames.h"

// The steps at which the tutorial overlay points.
ENGINE_ENUM(TypeUpgradeTutorial, None, FirstClickUpgrade, FirstBuyItem, FirstBuyUpgrade,
            FirstBuyCloset, FirstClickCloset, FirstClickSkill, FirstBuySkill, FirstClickQuest,
            QuestIntroItem, QuestIntroClose, FirstClickQuestClaim, FirstQuestCollect,
            FirstPreviewCloset, FirstEquipCloset);
