/*
 * Leads the player through a first equip in two steps: the overlay points at the first outfit's
 * cell, then at the preview's action button. TryStartFirstEquipTutorial resets the progress flags
 * and starts the run. From then on RefreshFirstEquipTutorial picks the step afresh, on late frames
 * while the popup is presented and after a noted preview. The current step is kept in
 * TutorialPopup, not here, so it is compared before the overlay is touched.
 */
#include "data/save/StaticVariables.h"
#include "engine/ui/RecyclingView.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/screens/closet/ClosetPopup.h"
#include "ui/screens/closet/ClosetPreviewAction.h"
#include "ui/screens/closet/ClosetUiUtility.h"

#include <utility>

using engine::Object;
using enum TypeUpgradeTutorial;

namespace {

TypeUpgradeTutorial CurrentStep() {
    return TutorialPopup::CurrentTypeUpgradeTutorial;
}

// Fit to be called every frame: a step that is already showing only gets its hole moved, and the
// step is opened just when it isn't up yet. The target may be null.
void PointAt(TutorialPopup& overlay, TypeUpgradeTutorial step, Object* target) {
    if (CurrentStep() == step && overlay.IsShowing()) {
        overlay.RebindSoftClosetHole(target);
    } else {
        overlay.ShowUpgradeTutorial(step, target, /*isSoft=*/true);
    }
}

} // namespace

void ClosetPopup::TryStartFirstEquipTutorial() {
    if (!IsFirstEquipTutorialPending() || !IsPresented() || !gridInitialized) {
        return;
    }
    // A new run starts again at the outfit step and may log the hand once more.
    firstPreviewHandLogged = false;
    firstOutfitPreviewed = false;
    firstEquipTutorialStarted = true;
    // The tab comes first, so that the index is looked up and scrolled to under the All tab.
    ShowTab(ClosetTab::All);
    if (const std::optional<int> index = FindFirstOutfitIndex()) {
        gridView->MoveToItem(*index);
    }
    RefreshFirstEquipTutorial();
}

// The hole follows its cell while the grid scrolls.
void ClosetPopup::OnLateFrame() {
    if (firstEquipTutorialStarted && IsPresented()) {
        RefreshFirstEquipTutorial();
    }
}

bool ClosetPopup::IsFirstEquipTutorialPending() {
    return TutManager::IsTutorialEnabled() && StaticVariables::ClosetFirstEquipTutorialPending();
}

void ClosetPopup::NoteTutorialPreview() {
    if (!firstEquipTutorialStarted || !IsFirstEquipTutorialPending()) {
        return;
    }
    // Overwritten by each preview, so previewing another outfit sends the tutorial back to its
    // first step.
    firstOutfitPreviewed = IsFirstOutfitSelected();
    if (firstOutfitPreviewed) {
        TrackingManager::LogTutorialFunnel(FunnelStep::OutfitTapPreview);
    }
    RefreshFirstEquipTutorial();
}

void ClosetPopup::RefreshFirstEquipTutorial() {
    TutorialPopup* overlay = TutorialPopup::FindOrCreate();
    if (!overlay) {
        return;
    }
    if (!IsFirstEquipTutorialPending()) {
        // This stops the calls from OnLateFrame. The overlay is dismissed only at one of this
        // tutorial's two steps.
        firstEquipTutorialStarted = false;
        if (CurrentStep() == FirstPreviewCloset || CurrentStep() == FirstEquipCloset) {
            ClosetUiUtility::DismissClosetTutorial();
        }
        return;
    }
    // Some other tutorial holds the overlay. The run stays started, so the next late frame tries
    // again.
    if (CurrentStep() != None && !ClosetUiUtility::IsClosetTutorialCurrent()) {
        return;
    }

    // The flag alone isn't enough, as the selection may have changed since the preview was noted.
    if (firstOutfitPreviewed && IsFirstOutfitSelected()) {
        PointAt(*overlay, FirstEquipCloset,
                previewAction ? previewAction->ButtonTransform() : nullptr);
        return;
    }
    Object* cell = FindFirstOutfitCell();
    PointAt(*overlay, FirstPreviewCloset, cell);
    // The exchange comes last in the condition, so the flag is set only once a cell exists and the
    // step is really current. After that it yields true, and the hand is logged once per run.
    if (cell && CurrentStep() == FirstPreviewCloset &&
        !std::exchange(firstPreviewHandLogged, true)) {
        TrackingManager::LogTutorialFunnel(FunnelStep::OutfitHandPreview);
    }
}

Object* ClosetPopup::FindFirstOutfitCell() const {
    const std::optional<int> index = FindFirstOutfitIndex();
    return index ? gridView->ShownItem(*index) : nullptr;
}
