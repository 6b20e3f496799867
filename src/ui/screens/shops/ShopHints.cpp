/*
 * Answers which tutorial step is current, and whether it belongs to the rooms or the skills, by
 * asking TutorialPopup each time and storing nothing here.
 */
#include "ui/screens/shops/ShopHints.h"

#include "engine/scene/Object.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutorialPopup.h"

TypeUpgradeTutorial ShopHints::CurrentStep() {
    return TutorialPopup::CurrentTypeUpgradeTutorial;
}

bool ShopHints::IsRoomStepCurrent() {
    return TutorialPopup::IsHouseSoftTutorialType(CurrentStep());
}

bool ShopHints::IsSkillStepCurrent() {
    return TutorialPopup::IsSkillSoftTutorialType(CurrentStep());
}

void ShopHints::PointAt(engine::Object& button, TypeUpgradeTutorial step, FunnelStep funnelStep) {
    // Logged first, so the step is reported even if there is no overlay to show it.
    TrackingManager::LogTutorialFunnel(funnelStep);
    if (TutorialPopup* overlay = TutorialPopup::FindOrCreate()) {
        overlay->ShowUpgradeTutorial(step, button, true);
    }
}
