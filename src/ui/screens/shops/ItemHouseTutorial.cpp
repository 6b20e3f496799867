/*
 * Leads the player through two lessons on the first item's row: buying the item, then upgrading
 * it. Saved flags tell which lessons are done, while ShopHints knows the step on screen.
 * UpdateInfo places the hand through RefreshTutorialHand, a purchase is logged and then moves the
 * lessons on, and a refresh of the buy button may start the second lesson late.
 */
#include "ui/screens/shops/ItemHouse.h"

#include "data/save/StaticVariables.h"
#include "engine/ui/Button.h"
#include "foundation/ui/UIManager.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/screens/shops/ShopHints.h"

using enum TypeUpgradeTutorial;

namespace {

// The first item and the first skill have been bought, and an upgrade is what remains to be shown.
bool IsUpgradeLessonDue() {
    return StaticVariables::IsUpgradeTutorial1() && StaticVariables::IsBuySkill() &&
           !StaticVariables::IsUpgradeTutorial2();
}

void MarkUpgradeLessonDone() {
    // The flag is set before the event goes out, so listeners that read it find the lesson done.
    StaticVariables::SetIsUpgradeTutorial2(true);
    EventDispatcher::Instance().Dispatch(EventName::OnCompleteStepTutorial);
}

bool IsRoomShopPresented() {
    const BasePopup* shop = UIManager::FindPopup(PopupId::HousePopup);
    return shop && shop->IsPresented();
}

} // namespace

bool ItemHouse::TryCompleteUpgradeTutorial2FromProgress() {
    // The result is true only for the call that marks the lesson done. After that the lesson is no
    // longer due, so later calls return false.
    if (!TutManager::IsTutorialEnabled() || !IsUpgradeLessonDue() ||
        !StaticVariables::HasUpgradedRoomItem()) {
        return false;
    }
    // A step that does not belong to the room shop stays on screen.
    if (ShopHints::IsRoomStepCurrent()) {
        TutorialPopup::DismissCurrentStep();
    }
    MarkUpgradeLessonDone();
    return true;
}

void ItemHouse::CompleteUpgradeTutorial2() {
    if (!StaticVariables::IsUpgradeTutorial2()) {
        TutorialPopup::DismissCurrentStep();
        MarkUpgradeLessonDone();
    }
}

// The hand that led into the shop moves on to the buy button, and stays with the first item's row.
void ItemHouse::RefreshTutorialHand() {
    if (!IsTutorialRow()) {
        return;
    }
    // This may dismiss the current step, so the step is read only afterwards.
    TryCompleteUpgradeTutorial2FromProgress();
    const TypeUpgradeTutorial step = ShopHints::CurrentStep();
    // The hand has just led into the shop. It goes to the purchase if the first lesson is open,
    // and to the upgrade if that is done and a skill has been bought. With the first lesson done
    // but no skill yet, it is not moved.
    if (step == FirstClickUpgrade && !StaticVariables::IsUpgradeTutorial2()) {
        if (!StaticVariables::IsUpgradeTutorial1()) {
            ShopHints::PointAt(btnBuy->Owner(), FirstBuyItem, FunnelStep::UpgradeHandBuySofa);
        } else if (StaticVariables::IsBuySkill()) {
            ShopHints::PointAt(btnBuy->Owner(), FirstBuyUpgrade,
                               FunnelStep::UpgradeHandUpgradeSofa);
        }
    } else if (step == FirstBuyItem || step == FirstBuyUpgrade) {
        // The step is already running, but the row may now be drawn by another object, so the
        // opening in the overlay is tied to this button again.
        if (TutorialPopup* overlay = TutorialPopup::Find()) {
            overlay->RebindSoftHouseHole(btnBuy->Owner());
        }
    }
}

void ItemHouse::LogTutorialPurchase() const {
    if (IsTutorialRow()) {
        TrackingManager::LogTutorialFunnel(ShopHints::CurrentStep() == FirstBuyItem
                                               ? FunnelStep::UpgradeTapBuySofa
                                               : FunnelStep::UpgradeTapUpgradeSofa);
    }
}

void ItemHouse::HandleUpgradeTutorialProgress(int levelBeforePurchase) {
    // The level before the purchase decides, not the number bought: going from -1 to 4 in one run
    // is still a first purchase, and going from 0 to 1 is an upgrade.
    const bool isUpgrade = levelBeforePurchase >= 0;
    if (isUpgrade) {
        StaticVariables::SetHasUpgradedRoomItem(true);
    }
    if (IsTutorialRow()) {
        const TypeUpgradeTutorial step = ShopHints::CurrentStep();
        if (step == FirstBuyUpgrade) {
            CompleteUpgradeTutorial2();
            return;
        }
        if (step == FirstBuyItem || step == FirstClickUpgrade) {
            TutorialPopup::DismissCurrentStep();
        }
        // A purchase that ends the first lesson stops here, so it cannot complete the second one
        // as well.
        if (step == FirstBuyItem || !StaticVariables::IsUpgradeTutorial1()) {
            StaticVariables::SetIsUpgradeTutorial1(true);
            return;
        }
    }
    // This is reached from other rows too: once the lesson is due, upgrading any item completes
    // it, not just the first.
    if (isUpgrade && IsUpgradeLessonDue()) {
        CompleteUpgradeTutorial2();
    }
}

// For a player who is already in the shop when the coins come to cover the first upgrade.
void ItemHouse::TryShowDeferredUpgradeTutorial2() {
    // The order matters: the lesson is first closed if earlier progress already covers it, and
    // only a lesson that is still due goes on to be shown.
    if (!IsTutorialRow() || !TutManager::IsTutorialEnabled() ||
        TryCompleteUpgradeTutorial2FromProgress() || !IsUpgradeLessonDue()) {
        return;
    }
    const bool isOverlayFree =
        !TutorialPopup::SuppressTutorialShow() && ShopHints::CurrentStep() == None;
    // Level 0 means that exactly one level is owned, so the next purchase is the first upgrade.
    // Max-upgrade mode is left out, since the price tested here is that of a single level.
    const bool canUpgrade = level == 0 && !IsMaxed() && !IsTimerRunning() && !IsMaxUpgradeOn() &&
                            NextLevelOffer().IsCoveredBy(StaticVariables::Coin());
    if (isOverlayFree && canUpgrade && IsRoomShopPresented()) {
        ShopHints::PointAt(btnBuy->Owner(), FirstBuyUpgrade, FunnelStep::UpgradeHandUpgradeSofa);
    }
}
