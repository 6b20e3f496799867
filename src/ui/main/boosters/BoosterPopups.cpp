/*
 * Runs the popups that offer a booster for an ad, for a ticket or, for the first automatic taps,
 * for free. Each way ends in Take, which records the use, grants the booster and hides the popup.
 * The derived classes supply IsFree and RecordUse, and the saved use count decides what is free.
 */
#include "ui/main/boosters/BoosterPopups.h"

#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/tools/Helpers.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/TicketRewardUtility.h"

void BoosterPopup::Show(bool isDoAnimation, float delay) {
    BasePopup::Show(isDoAnimation, delay);
    rewardRequest.Abandon();
    btnWatchAd->Owner().SetActive(!IsFree());
    btnFree->Owner().SetActive(IsFree());
    RefreshTicketButton();

    // The seconds are read once for each showing and captured by value, so the text keeps the same
    // time while the popup is open.
    const auto duration = [seconds = _booster.Seconds()] {
        return TextArguments{Helpers::FormatTimeString(seconds)};
    };
    GameLocalization::SetTextDynamic(textInfoBooster, _booster.descriptionKey, {this, duration});
}

void BoosterPopup::Hide(bool isDoAnimation, float delay) {
    // BoosterButton listens for this event, so closing the popup also refreshes the buttons on the
    // main screen.
    EventDispatcher::Instance().Dispatch(EventName::OnCompleteStepTutorial);
    BasePopup::Hide(isDoAnimation, delay);
}

void BoosterPopup::OnButtonWatchAds() {
    if (CanBeTaken()) {
        rewardRequest.Start(_booster.placement, {this, &BoosterPopup::Take});
    }
}

void BoosterPopup::OnButtonUseTicket() {
    // A free use must not cost the player a ticket.
    if (CanBeTaken() && !IsFree()) {
        TicketRewardUtility::TryPayWithTicket([this] { Take(); });
    }
}

bool BoosterPopup::CanBeTaken() const {
    return IsPresented() && !rewardRequest.IsPending() &&
           GameController::TryCanInteractWithGameplayUI();
}

void BoosterPopup::Take() {
    // Recorded before Hide, whose event makes the buttons read the saved state again: the hand
    // would otherwise be wanted once more.
    RecordUse();
    // If there is no game controller to grant the booster, the popup stays open.
    if (_booster.Grant()) {
        Hide();
    }
}

void BoosterPopup::RefreshTicketButton() {
    TicketRewardUtility::ShowTicketOverAd(btnUseTicket, btnWatchAd,
                                          !IsFree() && TicketRewardUtility::CanUseTicket());
}

void Boosterx2HeartPopup::RecordUse() {
    StaticVariables::SetFirstX2Heart(true);
    StaticVariables::RecordX2CoinIntroActivate();
}

void BoosterAutoClickPopup::Show(bool isDoAnimation, float delay) {
    BoosterPopup::Show(isDoAnimation, delay);
    if (TutManager::IsTutorialEnabled()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::AutoclickShowPopup);
        if (IsFree()) {
            TrackingManager::LogTutorialFunnel(FunnelStep::AutoclickHandClaim);
        }
    }
}

void BoosterAutoClickPopup::OnButtonFree() {
    // Once a use is recorded IsFree turns false, so a second press is ignored.
    if (!CanBeTaken() || !IsFree()) {
        return;
    }
    TrackingManager::LogTutorialFunnel(FunnelStep::AutoclickTapClaim);
    StaticVariables::SetFirstAutoClick(true);
    TrackingManager::TryLogTutFinishIfReady();
    Take();
}

void BoosterAutoClickPopup::OnHideCompleted() {
    if (GamePlayUI* screen = GamePlayUI::Find()) {
        screen->TryRestoreUpgradeTutorialsAfterOverlay();
    }
    BasePopup::OnHideCompleted();
}

bool BoosterAutoClickPopup::IsFree() const {
    return StaticVariables::AutoClickIntroActivateCount() == 0;
}

void BoosterAutoClickPopup::RecordUse() {
    StaticVariables::RecordAutoClickIntroActivate();
}
