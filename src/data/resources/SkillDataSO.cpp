/*
 * Answers icon queries from one packaged asset shared by all calls. Both queries go through
 * FindSkill, and a missing asset or skill gives a count of 0 or an empty sprite.
 */
#include "data/resources/SkillDataSO.h"

#include "data/resources/NearestIcon.h"
#include "foundation/singletons/ResourceAsset.h"

namespace {

// The pointer leads into the asset held by the function's static, so callers only read through it
// and must not free it.
const SkillVisualInfo* FindSkill(TypeSkill type) {
    static ResourceAsset<SkillDataSO> asset("SO/SkillDataSO");
    const SkillDataSO* icons = asset.Value();
    if (!icons) {
        return nullptr;
    }
    const auto found = std::ranges::find(icons->resourceDataList, type, &SkillVisualInfo::Type);
    return found != icons->resourceDataList.end() ? &*found : nullptr;
}

} // namespace

int SkillDataSO::GetVisualCount(TypeSkill type) {
    const SkillVisualInfo* skill = FindSkill(type);
    return skill ? static_cast<int>(skill->Visuals.size()) : 0;
}

engine::Sprite SkillDataSO::GetIcon(TypeSkill type, int visualIndex) {
    const SkillVisualInfo* skill = FindSkill(type);
    return skill ? NearestIcon(skill->Visuals, visualIndex) : engine::Sprite();
}
