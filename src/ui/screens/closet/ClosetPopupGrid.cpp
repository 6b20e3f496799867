/*
 * Fills the recycling grid with the current tab's outfits and turns clicks on cells and tabs into
 * a new selection or list. The outfits member holds the list on show, and an index from the grid
 * is an index into it, so it is replaced before the grid learns its new count. ReloadGrid rebinds
 * cells for a new list, while RefreshShownCells only redraws those on screen.
 */
#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollView.h"
#include "services/tracking/TrackingManager.h"
#include "ui/screens/closet/ClosetOutfitCell.h"
#include "ui/screens/closet/ClosetPopup.h"
#include "ui/screens/closet/ClosetTabButton.h"
#include "ui/screens/closet/ClosetUiUtility.h"

#include <algorithm>

using engine::Object;

void ClosetPopup::ActiveScrollRect(bool isActive) {
    if (gridView && gridView->scrollView) {
        gridView->scrollView->SetEnabled(isActive);
    }
}

void ClosetPopup::EnsureGridInitialized() {
    if (gridInitialized || !gridView) {
        return;
    }
    gridInitialized = true;
    // Filled before Initialize, whose callback reads it to make cells.
    outfits = ClosetDataSO::GetOutfits(currentTab);
    gridView->Initialize(static_cast<int>(outfits.size()),
                         {this, &ClosetPopup::OnGetItemByRowColumn});
}

Object* ClosetPopup::OnGetItemByRowColumn(engine::RecyclingView& view, int index) {
    if (index < 0 || index >= std::ssize(outfits)) {
        return nullptr;
    }
    const ClosetOutfitInfo* outfit = outfits[index];
    Object& item = view.TakeItem(cellPrefabName);
    item.SetName(engine::EnumName(outfit->Type));
    item.Get<ClosetOutfitCell>()->Bind(outfit, selectedType == outfit->Type,
                                       {this, &ClosetPopup::OnCellClicked});
    return &item;
}

void ClosetPopup::ReloadGrid(bool focusSelected) {
    if (!gridInitialized) {
        return;
    }
    outfits = ClosetDataSO::GetOutfits(currentTab);
    // A reload that focuses an outfit keeps the position until MoveToItem sets it; a tab change
    // starts from the top.
    gridView->SetItemCount(static_cast<int>(outfits.size()), /*resetPosition=*/!focusSelected);
    gridView->RefreshShownItems();
    if (focusSelected) {
        gridView->MoveToItem(GetFocusIndex());
    }
}

int ClosetPopup::GetFocusIndex() const {
    if (ClosetUiUtility::IsClosetTutorialCurrent()) {
        return 0;
    }
    // Falls back twice: to the worn outfit if nothing is selected, and to the first cell if the
    // tab does not list the outfit.
    return FindOutfitIndex(selectedType.value_or(StaticVariables::TypeClosetCurrent())).value_or(0);
}

std::optional<int> ClosetPopup::FindOutfitIndex(TypeCloset type) const {
    const auto found = std::ranges::find(outfits, type, &ClosetOutfitInfo::Type);
    if (found == outfits.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - outfits.begin());
}

void ClosetPopup::RefreshShownCells() {
    if (!gridInitialized) {
        return;
    }
    for (const Object* item : gridView->ShownItems()) {
        auto* cell = item->Get<ClosetOutfitCell>();
        // An empty selection equals no type, not even None, so no cell is framed then.
        cell->Refresh(selectedType == cell->Type());
    }
}

void ClosetPopup::SelectTab(ClosetTab tab) {
    if (tab == currentTab) {
        return;
    }
    ShowTab(tab);
    if (firstEquipTutorialStarted) {
        // A new tab sends the tutorial back to its preview step. This follows ShowTab because
        // FindFirstOutfitIndex searches the list that ShowTab replaces.
        firstOutfitPreviewed = false;
        RefreshFirstEquipTutorial();
    }
}

void ClosetPopup::ShowTab(ClosetTab tab) {
    currentTab = tab;
    RefreshTabVisuals();
    ReloadGrid(/*focusSelected=*/false);
}

void ClosetPopup::RefreshTabVisuals() {
    for (const auto& tab : tabButtons) {
        tab->SetSelected(tab->Tab() == currentTab);
    }
}

void ClosetPopup::OnCellClicked(ClosetOutfitCell& cell) {
    // The grid can still be hit while the closet slides away.
    if (!IsPresented()) {
        return;
    }
    const TypeCloset type = cell.Type();
    Select(type);
    TrackingManager::LogGameplayPreviewOutfit(type);
    // Marked before the refresh below, in which the cell decides on its new tag. A locked outfit
    // is not marked by being tried on.
    if (ClosetService::IsUnlocked(type)) {
        StaticVariables::MarkClosetOutfitPreviewed(type);
    }
    RefreshOutfitState();
    NoteTutorialPreview();
}
