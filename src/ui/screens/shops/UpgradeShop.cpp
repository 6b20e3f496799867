/*
 * Runs what the two shops share: showing and hiding the sheet, the camera, the list and the max
 * switch. Derived shops supply the rows and call ReturnToMainScreen, which raises the counterpart
 * of the event sent by Show.
 */
#include "ui/screens/shops/UpgradeShop.h"

#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/UIManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/ToggleMaxUpgrade.h"

void UpgradeShop::Show(bool isDoAnimation, float delay) {
    // That callback is what opened this shop. Left there, it would do so after every later hiding.
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->SetOnCompleteHide(nullptr);
    }
    BasePopup::Show(isDoAnimation, delay);
    ZoomCamera(true);
    EventDispatcher::Instance().Dispatch(EventName::OnShowUpgradePopup, true);
}

void UpgradeShop::Hide(bool isDoAnimation, float delay) {
    ZoomCamera(false);
    BasePopup::Hide(isDoAnimation, delay);
}

void UpgradeShop::ActiveScrollRect(bool isActive) {
    mLoopListView->scrollView->SetEnabled(isActive);
}

// The rows are brought up to date as the sheet comes in, or it would offer the last house's items.
void UpgradeShop::OnShowStarted() {
    BasePopup::OnShowStarted();
    // Read at each showing, so a change in ad removal takes effect the next time the shop opens.
    frameBanner->GetTransform().SetHeight(
        ZORTool::StaticVariables::IsRemoveAds() ? frameNoBannerHeight : frameBannerHeight);
    EnsureSetUp();
    ReloadRows();
}

void UpgradeShop::ReloadRows() {
    mLoopListView->SetItemCount(RowCount(), false);
    mLoopListView->RefreshShownItems();
    mLoopListView->MoveToItem(GetFocusItemIndex());
    // Undoes any earlier lock on scrolling.
    ActiveScrollRect(true);
}

void UpgradeShop::ReturnToMainScreen() {
    UIManager::Instance()->ShowPopup(PopupId::GamePlayUI);
    EventDispatcher::Instance().Dispatch(EventName::OnShowUpgradePopup, false);
}

// Called from the first frame and from each showing; whichever comes first does the work.
void UpgradeShop::EnsureSetUp() {
    if (mLoopListView->IsInitialized()) {
        return;
    }
    mLoopListView->Initialize(RowCount(), {this, &UpgradeShop::OnGetItemByIndex});
    toggleMaxUpgrade->Init(IsMaxUpgradeOn());
    // Attached after Init, so drawing the saved state does not write it back.
    toggleMaxUpgrade->SetActionToggle({this, &UpgradeShop::SetMaxUpgrade});
}

engine::Object* UpgradeShop::OnGetItemByIndex(engine::RecyclingView& view, int index) {
    // TakeRow may index its table unchecked because of this test.
    return index >= 0 && index < RowCount() ? &TakeRow(view, index) : nullptr;
}

// If rows 2 and 4 can be bought, this gives 2; if none can, it gives 0.
int UpgradeShop::GetFocusItemIndex() const {
    if (IsHintActive()) {
        return 0;
    }
    for (int index = 0; index < RowCount(); ++index) {
        if (CanAffordRow(index)) {
            return index;
        }
    }
    return 0;
}

void UpgradeShop::ZoomCamera(bool isZoomOut) const {
    if (GameController* game = GameController::Instance()) {
        game->ZoomCam(isZoomOut, timeZoom, false);
    }
}
