#pragma once

#include "engine/scene/Ref.h"
#include "story/tutorial/TypeUpgradeTutorial.h"
#include "ui/ScreenNames.h"

namespace engine {
class Object;
}

// Leads a new player to the quests twice: to look at the list, and to claim the first reward. Its
// progress is three flags of the save.
class QuestTutorialFlow final {
public:
    QuestTutorialFlow() = delete;

    static bool IsQuestFeatureEnabled();
    static bool IsQuestReady();
    static bool IsClaimTutorialAvailable();
    static bool IsIntroDoneOrSkipped();

    // Points at the main screen's quest button, if a step is due. It never creates the overlay.
    static bool TryShowHomeStep(engine::Ref<engine::Object> taskButton);

    static void OnTaskPopupShown(const TaskPopup& taskPopup);
    static void OnTaskPopupHidden();
    static void OnIntroTapContinue();
    static void OnQuestClaimed();

    static void CompleteIntro();
    static void Show(TypeUpgradeTutorial type, engine::Ref<engine::Object> target, bool isSoft);
    static void Dismiss();
};
