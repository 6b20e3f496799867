/*
 * Hands out the configured number of tickets and saves that the gift was claimed. Show clears
 * _hasClaimed, and both Hide and the close handler do nothing until a claim sets it, so the claim
 * has to set the flag before it calls Hide.
 */
#include "ui/screens/claims/FreeGiftPopup.h"

#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/TicketRewardUtility.h"

int FreeGiftPopup::GetTicketAmount() {
    // A negative configured amount counts as zero: -3 shows x0 and adds no tickets.
    return std::max(RemoteConfig::Values().FreeGiftTicketAmount, 0);
}

void FreeGiftPopup::Show(bool isDoAnimation, float delay) {
    _hasClaimed = false;
    BindLocalizedLabels();
    _ticketAmountText->SetText("x" + std::to_string(GetTicketAmount()));
    BasePopup::Show(isDoAnimation, delay);
}

void FreeGiftPopup::Hide(bool isDoAnimation, float delay) {
    if (_hasClaimed) {
        BasePopup::Hide(isDoAnimation, delay);
    }
}

void FreeGiftPopup::_OnButtonClaimClick() {
    // A second press, for instance while the popup is still closing, must not add the tickets
    // again.
    if (_hasClaimed) {
        return;
    }
    TicketRewardUtility::AddTickets(GetTicketAmount());
    _hasClaimed = true;
    StaticVariables::SetFreeGiftPopupClaimed(true);
    Hide();
    // Comes after Hide, so the hand is requested once the popup has been told to close.
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->TryShowFreeGiftHand();
    }
}

void FreeGiftPopup::OnClickCloseListenerMethod() {
    if (_hasClaimed) {
        BasePopup::OnClickCloseListenerMethod();
    }
}

void FreeGiftPopup::BindLocalizedLabels() {
    using namespace LocalizationKeys::UI;
    GameLocalization::SetDisplayTextWithFallback(_titleText, FreeGiftTitle, "Free Gift");
    GameLocalization::SetTextWithFallback(
        _ticketHintText, FreeGiftTicketHint,
        "* Tickets can be used to skip reward video ads and still receive the reward");
    GameLocalization::SetTextWithFallback(_youGotText, ClaimDonationYouGot, "You got");
}
