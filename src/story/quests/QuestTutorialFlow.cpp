/*
 * Runs the two quest lessons as chains of overlay steps, moved on by calls from outside.
 * TryShowHomeStep points at the quest button; once the list is open, OnTaskPopupShown goes on to
 * the introduction or to the claim button, depending on the step shown and on whether a reward can
 * be claimed. The place within a chain is the overlay's current step, while the three saved flags
 * tell what is finished or pending. Tapping on, closing the list or claiming a reward then
 * advances or ends the step.
 */
#include "story/quests/QuestTutorialFlow.h"

#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "story/quests/QuestManager.h"
#include "story/quests/TaskPopup.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"

using engine::Object;
using engine::Ref;
using enum TypeUpgradeTutorial;

namespace {

constexpr bool Soft = true;
constexpr bool Hard = false;

TypeUpgradeTutorial CurrentStep() {
    return TutorialPopup::CurrentTypeUpgradeTutorial;
}

void IntroduceList(const TaskPopup& taskPopup) {
    if (Object* row = taskPopup.GetFirstSlotTransform()) {
        QuestTutorialFlow::Show(QuestIntroItem, row, Hard);
    } else {
        QuestTutorialFlow::Show(QuestIntroClose, taskPopup.CloseButtonTransform(), Soft);
    }
}

void PointAtClaimButton(const TaskPopup& taskPopup) {
    // Without a visible button to point at, the step is taken down instead of being left over the
    // list.
    Object* button = taskPopup.TryGetFirstClaimableButton();
    if (!button) {
        QuestTutorialFlow::Dismiss();
        return;
    }
    StaticVariables::SetIsQuestIntroTut(true);
    StaticVariables::SetIsQuestClaimTutPending(true);
    QuestTutorialFlow::Show(FirstQuestCollect, button, Soft);
}

} // namespace

bool QuestTutorialFlow::IsQuestFeatureEnabled() {
    return RemoteConfig::Values().OnOffQuest;
}

bool QuestTutorialFlow::IsQuestReady() {
    return QuestManager::FindReady() != nullptr;
}

bool QuestTutorialFlow::IsClaimTutorialAvailable() {
    // The pending flag keeps the lesson open even when the claim flag is set.
    const bool isUnfinished =
        !StaticVariables::IsQuestClaimTut() || StaticVariables::IsQuestClaimTutPending();
    // IsQuestReady must come before HasClaimableQuest, so that the manager is asked only once it
    // is ready.
    return IsQuestFeatureEnabled() && IsQuestReady() && isUnfinished &&
           QuestManager::Instance()->HasClaimableQuest();
}

bool QuestTutorialFlow::IsIntroDoneOrSkipped() {
    return StaticVariables::IsQuestIntroTut() || StaticVariables::IsQuestClaimTut() ||
           StaticVariables::IsQuestClaimTutPending() || IsClaimTutorialAvailable() ||
           !IsQuestFeatureEnabled();
}

bool QuestTutorialFlow::TryShowHomeStep(Ref<Object> taskButton) {
    if (!TutManager::IsTutorialEnabled() || !IsQuestFeatureEnabled() || !IsQuestReady() ||
        !taskButton || !taskButton->IsActiveInTree()) {
        return false;
    }
    const bool canClaim = IsClaimTutorialAvailable();
    // A step on screen blocks a new one, except that FirstClickQuest may give way to the claim
    // step once a reward can be claimed.
    if (CurrentStep() != None && !(CurrentStep() == FirstClickQuest && canClaim)) {
        return false;
    }
    if (canClaim) {
        StaticVariables::SetIsQuestIntroTut(true);
    } else if (IsIntroDoneOrSkipped() || !StaticVariables::FirstAutoClick()) {
        return false;
    }
    if (!TutorialPopup::Find()) {
        return false;
    }
    Show(canClaim ? FirstClickQuestClaim : FirstClickQuest, taskButton, Soft);
    // Show reports nothing, so the step is read back: the lesson becomes pending only if the
    // overlay took it.
    if (CurrentStep() == FirstClickQuestClaim) {
        StaticVariables::SetIsQuestClaimTutPending(true);
    }
    return true;
}

void QuestTutorialFlow::OnTaskPopupShown(const TaskPopup& taskPopup) {
    if (CurrentStep() == FirstClickQuest && !IsClaimTutorialAvailable()) {
        IntroduceList(taskPopup);
    } else if (CurrentStep() == FirstClickQuest || CurrentStep() == FirstClickQuestClaim) {
        PointAtClaimButton(taskPopup);
    }
}

void QuestTutorialFlow::OnTaskPopupHidden() {
    if (CurrentStep() == QuestIntroItem || CurrentStep() == QuestIntroClose) {
        CompleteIntro();
    } else if (CurrentStep() == FirstQuestCollect) {
        // The pending flag stays set, so a player who closes the list without claiming can be led
        // to the claim again.
        Dismiss();
    }
}

void QuestTutorialFlow::OnIntroTapContinue() {
    if (CurrentStep() != QuestIntroItem) {
        return;
    }
    // A waiting chapter holds new steps back until the list is closed, which this step prevents.
    if (TutorialPopup::SuppressTutorialShow()) {
        CompleteIntro();
        return;
    }
    const auto* taskPopup = UIManager::FindPopup<TaskPopup>(PopupId::TaskPopup);
    if (taskPopup && taskPopup->CloseButtonTransform()) {
        Show(QuestIntroClose, taskPopup->CloseButtonTransform(), Soft);
        return;
    }
    engine::Log::Warning(
        "[QuestTutorialFlow] TaskPopup thiếu closeButton — kết thúc Quest intro ngay.");
    CompleteIntro();
}

void QuestTutorialFlow::OnQuestClaimed() {
    // The flags are set whatever step is showing, so a reward claimed without guidance ends the
    // lesson as well.
    StaticVariables::SetIsQuestClaimTut(true);
    StaticVariables::SetIsQuestClaimTutPending(false);
    if (CurrentStep() == FirstQuestCollect || CurrentStep() == FirstClickQuestClaim) {
        Dismiss();
    }
}

void QuestTutorialFlow::CompleteIntro() {
    StaticVariables::SetIsQuestIntroTut(true);
    Dismiss();
}

void QuestTutorialFlow::Show(TypeUpgradeTutorial type, Ref<Object> target, bool isSoft) {
    if (TutorialPopup* overlay = TutorialPopup::Find()) {
        overlay->ShowUpgradeTutorial(type, target, isSoft);
    }
}

void QuestTutorialFlow::Dismiss() {
    TutorialPopup::DismissCurrentStep();
}
