#pragma once

#include "foundation/ui/BasePopup.h"
#include "story/tutorial/TypeUpgradeTutorial.h"

// Puts a hole and a pointing hand over one target. A hard step takes all input; a soft one lets it
// through. The screens decide when a step begins and ends.
class TutorialPopup final : public BasePopup {
public:
    static inline TypeUpgradeTutorial CurrentTypeUpgradeTutorial = TypeUpgradeTutorial::None;

    // While it is set, no step can be shown and the hand stays hidden.
    static bool SuppressTutorialShow() { return _suppressTutorialShow; }
    static void SetSuppressTutorialShow(bool isSuppressed) { _suppressTutorialShow = isSuppressed; }

    static bool IsQuestTutorialType(TypeUpgradeTutorial type);
    static bool IsHomeButtonTutorialType(TypeUpgradeTutorial type);
    static bool IsQuestInPopupTutorialType(TypeUpgradeTutorial type);
    static bool IsClosetSoftTutorialType(TypeUpgradeTutorial type);
    static bool IsSkillSoftTutorialType(TypeUpgradeTutorial type);
    static bool IsHouseSoftTutorialType(TypeUpgradeTutorial type);

    // The main screen is showing and nothing covers it.
    static bool CanActivateHomeTutorial();

    // The type None dismisses the current step.
    void ShowUpgradeTutorial(TypeUpgradeTutorial type, engine::Ref<engine::Object> holeTarget,
                             bool isSoft);
    bool IsSoftTutorialActive() const;
    void RefreshSoftHandVisibility();
    void EnsureShownOnTop();

    // Each moves the hole of a running soft step of its group.
    void RebindSoftClosetHole(engine::Ref<engine::Object> target);
    void RebindSoftSkillHole(engine::Ref<engine::Object> target);
    void RebindSoftHouseHole(engine::Ref<engine::Object> target);

private:
    static inline bool _suppressTutorialShow = false;
};
