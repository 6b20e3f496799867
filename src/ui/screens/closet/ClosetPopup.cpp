/*
 * Runs the closet from opening to closing. OnShowStarted selects the worn outfit, subscribes to
 * the closet's events and starts the level panel; Hide undoes all of that, and OnHideCompleted
 * brings the main screen back. The selection is the state the rest hangs on: Select sets it and
 * redraws the background and preview, and Hide empties it. Grid and action button read the same
 * selection, so it has to be set before they are refreshed.
 */
#include "ui/screens/closet/ClosetPopup.h"

#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "data/content/ContentDeliveryManager.h"
#include "data/content/ContentKeys.h"
#include "data/save/StaticVariables.h"
#include "engine/ui/Image.h"
#include "foundation/events/Listening.h"
#include "foundation/ui/UIManager.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/closet/ClosetIdolPreview.h"
#include "ui/screens/closet/ClosetInfoPanel.h"
#include "ui/screens/closet/ClosetPreviewAction.h"
#include "ui/screens/closet/ClosetTabButton.h"
#include "ui/screens/closet/ClosetUiUtility.h"
#include "ui/screens/shops/StreamerProfile.h"
#include "ui/screens/shops/ToggleMaxUpgrade.h"

#include <utility>

void ClosetPopup::OnCreated() {
    if (idolPreview) {
        idolPreview->HalloweenEffectChanged.Add({this, &ClosetPopup::SetHalloweenEffectActive});
    }
    SetHalloweenEffectActive(false);
    RefreshClosetBackground();
}

void ClosetPopup::OnFirstFrame() {
    EnsureGridInitialized();
    if (toggleMaxUpgrade) {
        toggleMaxUpgrade->Init(StaticVariables::IsClosetMaxUpgrade());
        toggleMaxUpgrade->SetActionToggle({this, &ClosetPopup::SetMaxUpgrade});
    }
    for (const auto& tab : tabButtons) {
        tab->Init({this, &ClosetPopup::SelectTab});
    }
    RefreshTabVisuals();
}

void ClosetPopup::OnDisabled() {
    StopFollowing();
}

void ClosetPopup::Show(bool isDoAnimation, float delay) {
    // That callback opened the closet, and must not do so at the main screen's next hide.
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->SetOnCompleteHide(nullptr);
    }
    BasePopup::Show(isDoAnimation, delay);
    SessionTrackingService::NotifyOutfitPopupOpened();
    if (GameController* game = GameController::Instance()) {
        game->StopTouchSuggest();
    }
    EventDispatcher::Instance().Dispatch(EventName::OnShowUpgradePopup, true);
}

void ClosetPopup::OnShowStarted() {
    BasePopup::OnShowStarted();
    // Read at each opening, so a change takes effect the next time the closet is shown. Without
    // ads the grid gets 885 - 700 = 185 units more.
    if (frameBanner) {
        frameBanner->GetTransform().SetHeight(StaticVariables::IsRemoveAds() ? frameNoBannerHeight
                                                                             : frameBannerHeight);
    }
    // The selection comes first because RefreshPreviewAction hides the button while there is none.
    // The elapsed timer is settled before the refresh and the panel's start, so both read the
    // state after it.
    Select(StaticVariables::TypeClosetCurrent());
    ClosetService::CompleteTimerIfElapsed();
    AddListeners();
    RefreshOutfitState();
    if (infoPanel) {
        infoPanel->Activate();
    }
}

void ClosetPopup::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    if (TutManager::IsTutorialEnabled() && ClosetUiUtility::IsClosetTutorialCurrent()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::OutfitShowPopup);
    }
    if (streamerProfile) {
        streamerProfile->Init();
    }
    // OnFirstFrame asks for this too. Whichever comes first builds the grid and the other call
    // does nothing, but ReloadGrid needs it done.
    EnsureGridInitialized();
    ReloadGrid(/*focusSelected=*/true);
    if (infoPanel) {
        infoPanel->TryShowFirstBuyTutorial();
    }
    ActiveScrollRect(true);
    TryStartFirstEquipTutorial();
}

void ClosetPopup::Hide(bool isDoAnimation, float delay) {
    firstEquipTutorialStarted = false;
    ClosetUiUtility::DismissClosetTutorial();
    // Emptied before RefreshPreviewAction below, which hides the button because nothing is
    // selected.
    selectedType.reset();
    StopFollowing();
    if (infoPanel) {
        infoPanel->Deactivate();
    }
    RefreshPreviewAction();
    if (GameController* game = GameController::Instance()) {
        game->StartTouchSuggestCountdown();
    }
    BasePopup::Hide(isDoAnimation, delay);
}

void ClosetPopup::OnHideCompleted() {
    // The idol stays in place while the closet slides away, and is cleared only once it is gone.
    if (idolPreview) {
        idolPreview->Clear();
    }
    ClosetUiUtility::DismissClosetTutorial();
    if (TutManager::IsTutorialEnabled() && StaticVariables::IsBuyCloset()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::OutfitHidePopup);
    }
    UIManager::Instance()->ShowPopup(PopupId::GamePlayUI);
    EventDispatcher::Instance().Dispatch(EventName::OnShowUpgradePopup, false);
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->ScheduleRestoreUpgradeTutorialsAfterOverlay();
    }
    BasePopup::OnHideCompleted();
}

// Runs from Hide and from OnDisabled, so it can run twice for one closing. The second
// RemoveListeners finds isListening already false and returns.
void ClosetPopup::StopFollowing() {
    SetHalloweenEffectActive(false);
    RemoveListeners();
    if (idolPreview) {
        idolPreview->StopUpgradeEffect();
    }
}

void ClosetPopup::SetMaxUpgrade(bool isMaxUpgrade) {
    StaticVariables::SetIsClosetMaxUpgrade(isMaxUpgrade);
}

void ClosetPopup::SetListening(bool listens) {
    // The exchange stores the wanted state and returns the former one. Without the early return, a
    // second AddListeners would subscribe the same handlers again.
    if (std::exchange(isListening, listens) == listens) {
        return;
    }
    using enum EventName;
    ListenTo(listens, {OnChangeCloset, OnClosetLevelChanged, OnClosetUnlockChanged},
             {this, &ClosetPopup::OnClosetStateChanged});
    ListenTo(listens, {OnClosetUpgradeCompleted}, {this, &ClosetPopup::OnClosetUpgradeCompleted});
    ListenTo(listens, {OnContentPackStateChanged, OnContentPackProgress},
             {this, &ClosetPopup::OnContentPackChanged});
    ListenTo(listens, {OnChangeTicket}, {this, &ClosetPopup::OnTicketChanged});
}

void ClosetPopup::OnClosetStateChanged(EventName name, const EventData&) {
    // Only a change of the worn outfit moves the selection. A new level or unlock leaves the
    // outfit being tried on where it is, and just redraws the cells and the button.
    if (name == EventName::OnChangeCloset) {
        Select(StaticVariables::TypeClosetCurrent());
    }
    RefreshOutfitState();
}

void ClosetPopup::OnClosetUpgradeCompleted(EventName, const EventData&) {
    if (isListening && idolPreview) {
        idolPreview->PlayUpgradeEffect();
    }
}

void ClosetPopup::OnContentPackChanged(EventName, const EventData& pack) {
    // These events also report download progress, so any that cannot concern the selected,
    // unlocked outfit are dropped before the preview is redrawn.
    if (!selectedType || !ClosetService::IsUnlocked(*selectedType)) {
        return;
    }
    const ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    if (content && content->IsKeyAffectedBy(ContentKeys::Closet(*selectedType), pack)) {
        ShowSelectedInPreview();
        RefreshPreviewAction();
    }
}

void ClosetPopup::Select(TypeCloset type) {
    selectedType = type;
    RefreshClosetBackground();
    ShowSelectedInPreview();
}

void ClosetPopup::ShowSelectedInPreview() {
    if (idolPreview) {
        // value() throws on an empty selection. Select fills it just before, and
        // OnContentPackChanged checks it first; a new caller must do likewise.
        idolPreview->Show(selectedType.value());
    }
}

void ClosetPopup::RefreshClosetBackground() {
    // An empty selection compares unequal to Closet_25 and so gets the usual background. A sprite
    // that is not there leaves the present picture standing.
    const engine::Sprite& background = _closetBg[selectedType == TypeCloset::Closet_25 ? 1 : 0];
    if (_closetBgImage && background) {
        _closetBgImage->SetSprite(background);
    }
}

void ClosetPopup::SetHalloweenEffectActive(bool isActive) {
    // Turning the effect off works at any time, but turning it on needs a selection and a closet
    // on show, so a late call from the preview cannot start it during closing.
    ClosetUiUtility::SetActive(_halloweenEffect,
                               isActive && selectedType && IsPresented() && IsLive());
}
