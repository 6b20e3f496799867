#pragma once

#include "data/save/TypeSkill.h"
#include "engine/assets/Sprite.h"
#include "engine/values/Fields.h"

#include <string>
#include <vector>

// One skill's icons, from the plainest to the grandest.
struct SkillVisualInfo {
    TypeSkill Type = TypeSkill::Talk;
    std::vector<engine::Sprite> Visuals;

    ENGINE_FIELDS(Type, Visuals)
};

// The skills' icons. The queries read the packaged asset.
struct SkillDataSO {
    std::string resourceFolderPath;
    std::vector<SkillVisualInfo> resourceDataList;

    static int GetVisualCount(TypeSkill type);
    // The index is clamped, and a missing icon gives the nearest earlier one.
    static engine::Sprite GetIcon(TypeSkill type, int visualIndex);

    ENGINE_FIELDS(resourceFolderPath, resourceDataList)
};
