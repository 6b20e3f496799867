/*
 * Decides what the preview's action button offers for the selected outfit, and carries out the
 * press. RefreshPreviewAction maps the outfit's equip state to an icon, a label and a handler;
 * locked outfits branch further by how they are unlocked. The handlers hand the work to
 * ClosetService and then redraw from its state, so nothing about the outcome is kept here.
 */
#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "data/content/ContentKeys.h"
#include "engine/text/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "ui/screens/DownloadProgress.h"
#include "ui/screens/closet/ClosetPopup.h"
#include "ui/screens/closet/ClosetPreviewAction.h"
#include "ui/screens/closet/ClosetUiUtility.h"
#include "ui/screens/shops/TicketRewardUtility.h"

#include <algorithm>

#include <fmt/format.h>

namespace keys = LocalizationKeys;

void ClosetPopup::RefreshPreviewAction() {
    if (!previewAction) {
        return;
    }
    // Hide empties the selection and then calls this to take the button away.
    if (!selectedType) {
        previewAction->Hide();
        return;
    }
    const engine::Ref<engine::Text> label = previewAction->Label();
    switch (ClosetService::GetEquipState(*selectedType)) {
    case ClosetService::EquipState::Equipped:
        previewAction->Hide();
        break;
    case ClosetService::EquipState::CanEquip:
        previewAction->Show(true, ClosetActionIcon::None, {this, &ClosetPopup::EquipSelected});
        GameLocalization::SetText(label, keys::Common::ActionEquip);
        break;
    case ClosetService::EquipState::Loading:
        // Shown without a handler: the button only serves as a progress display, which the content
        // pack events keep redrawing.
        previewAction->Show(false, ClosetActionIcon::None, nullptr);
        ShowDownloadProgress(label, ContentKeys::Closet(*selectedType));
        break;
    case ClosetService::EquipState::DownloadFailed:
        // A press goes through EquipSelected again, so the player can ask for the outfit once
        // more.
        previewAction->Show(true, ClosetActionIcon::None, {this, &ClosetPopup::EquipSelected});
        GameLocalization::SetText(label, keys::UI::NetworkNoConnectionMessage);
        break;
    case ClosetService::EquipState::Locked:
        ShowUnlockAction(ClosetDataSO::GetInfo(*selectedType));
        break;
    }
}

void ClosetPopup::ShowUnlockAction(const ClosetOutfitInfo* outfit) {
    if (outfit && outfit->UnlockType == ClosetUnlockType::RewardedAd) {
        ShowAdAction(*outfit);
        return;
    }
    if (outfit && outfit->UnlockType == ClosetUnlockType::Iap) {
        previewAction->Show(true, ClosetActionIcon::None, {this, &ClosetPopup::BuyIapForSelected});
    } else {
        // Covers an outfit without info as well as the other unlock types. The button cannot be
        // pressed and only states the condition.
        previewAction->Show(false, ClosetActionIcon::None, nullptr);
    }
    ClosetUiUtility::SetLockText(previewAction->Label(), outfit);
}

void ClosetPopup::ShowAdAction(const ClosetOutfitInfo& outfit) {
    const bool isReady = !ClosetService::IsOutfitAdPending();
    // Read once, so that icon, handler and label agree. A ticket takes precedence over the ad, and
    // a pending ad disables either button.
    const bool hasTicket = TicketRewardUtility::CanUseTicket();
    if (hasTicket) {
        previewAction->Show(isReady, ClosetActionIcon::Ticket,
                            {this, &ClosetPopup::UseTicketForSelected});
    } else {
        previewAction->Show(isReady, ClosetActionIcon::Ads,
                            {this, &ClosetPopup::WatchAdForSelected});
    }
    // The text takes the ads watched and the ads needed: 1 and 3 for an outfit with one of three
    // done.
    GameLocalization::SetText(previewAction->Label(),
                              hasTicket ? keys::Gameplay::ClosetUseTicket
                                        : keys::Gameplay::ClosetWatchAds,
                              ClosetService::GetAdsProgress(outfit.Type), outfit.AdsToUnlock());
}

void ClosetPopup::RefreshOutfitState() {
    RefreshShownCells();
    RefreshPreviewAction();
}

void ClosetPopup::EquipSelected() {
    if (selectedType && GameController::TryCanChangeOutfit()) {
        ClosetService::Equip(*selectedType);
        RefreshOutfitState();
    }
}

void ClosetPopup::WatchAdForSelected() {
    if (selectedType) {
        ClosetService::WatchAdForOutfit(*selectedType, {this, &ClosetPopup::OnOutfitActionDone});
        // Shows the button as pending straight away. The cells wait for OnOutfitActionDone.
        RefreshPreviewAction();
    }
}

void ClosetPopup::UseTicketForSelected() {
    if (selectedType) {
        // The result is not needed, since the refresh reads the state afterwards whether or not a
        // ticket was spent.
        ClosetService::TryUseTicketForOutfit(*selectedType);
        RefreshOutfitState();
    }
}

void ClosetPopup::BuyIapForSelected() {
    if (selectedType) {
        ClosetService::BuyOutfitIap(*selectedType, {this, &ClosetPopup::OnOutfitActionDone});
    }
}

// Success and failure are treated alike, because a failed ad must also give the button back. The
// answer may come after the closet has closed, when there is nothing to redraw.
void ClosetPopup::OnOutfitActionDone(bool /*success*/) {
    if (IsPresented()) {
        RefreshOutfitState();
    }
}
