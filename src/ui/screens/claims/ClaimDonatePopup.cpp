/*
 * Pays the pending donations out as coins, at most once per showing. Show takes a snapshot of the
 * whole coins, and the plain, free, ad and ticket routes all end in ClaimAndClose, which pays,
 * hides and then brings tutorials back. The saved first-claim flag decides whether doubling is
 * free or goes through a rewarded ad.
 */
#include "ui/screens/claims/ClaimDonatePopup.h"

#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAdPlacements.h"
#include "services/tracking/SessionTrackingService.h"
#include "story/quests/QuestManager.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/TicketRewardUtility.h"

using engine::BigInteger;
using engine::Decimal;

namespace {

// Floor drops the fraction and max lifts a negative balance to zero: 12.7 pending gives 12, and
// 0.4 gives 0.
BigInteger PendingWholeCoins() {
    return std::max(BigInteger(), StaticVariables::CoinDonate().Floor().ToBigInteger());
}

} // namespace

void ClaimDonatePopup::Show(bool isDoAnimation, float delay) {
    BasePopup::Show(isDoAnimation, delay);
    SessionTrackingService::NotifyDonatePopupOpened();
    // Left set from an earlier showing, this would make ClaimDonate return without paying.
    hasClaimed = false;
    rewardRequest.Abandon();
    coinDonate = PendingWholeCoins();
    textCountCoin->SetText(NumberShortFormatter::Format(coinDonate, 1));

    const bool hasClaimedBefore = StaticVariables::FirstClaimDonate();
    btnWatchAd->Owner().SetActive(hasClaimedBefore);
    closeButton->Owner().SetActive(hasClaimedBefore);
    btnX2GiftFree->Owner().SetActive(!hasClaimedBefore);
    // Needs the new coinDonate, which it tests for being above zero.
    RefreshTicketButton();
}

void ClaimDonatePopup::_OnClaim() {
    // While a doubling request is pending, the same coins cannot be taken at the single rate.
    if (!rewardRequest.IsPending()) {
        ClaimAndClose(1);
    }
}

void ClaimDonatePopup::_OnX2Gift() {
    if (hasClaimed || rewardRequest.IsPending()) {
        return;
    }
    if (StaticVariables::FirstClaimDonate()) {
        rewardRequest.Start(RewardedAdPlacements::X2Donate,
                            {this, &ClaimDonatePopup::ClaimX2AndClose});
        return;
    }
    // Later presses take the ad branch above, whichever way this claim ends.
    StaticVariables::SetFirstClaimDonate(true);
    ClaimX2AndClose();
}

void ClaimDonatePopup::_OnButtonUseTicket() {
    // Tested again at the press, because the balance may have changed since the button was drawn.
    // With nothing left to claim, no ticket is asked for.
    const bool isOnOffer = isShowed && !hasClaimed && !rewardRequest.IsPending() &&
                           StaticVariables::FirstClaimDonate() && ClaimableAmount() > 0;
    if (isOnOffer) {
        TicketRewardUtility::TryPayWithTicket([this] { ClaimX2AndClose(); });
    }
}

void ClaimDonatePopup::RefreshTicketButton() {
    if (isShowed) {
        const bool isOnOffer = StaticVariables::FirstClaimDonate() && coinDonate > 0 &&
                               TicketRewardUtility::CanUseTicket();
        TicketRewardUtility::ShowTicketOverAd(btnUseTicket, btnWatchAd, isOnOffer);
    }
}

void ClaimDonatePopup::SetRewardRequestPending(bool isPending) {
    AdOrTicketPopup::SetRewardRequestPending(isPending);
    btnX2GiftFree->SetInteractable(!isPending);
}

// The popup hides even if there was nothing to pay; the tutorials come back only after a claim.
void ClaimDonatePopup::ClaimAndClose(int multiplier) {
    ClaimDonate(multiplier);
    Hide();
    if (hasClaimed) {
        TryRestoreTutorialsAfterClaim();
    }
}

// Only the amount itself leaves the pending donations; what the multiplier adds is paid on top.
void ClaimDonatePopup::ClaimDonate(int multiplier) {
    const Decimal pending = StaticVariables::CoinDonate();
    const BigInteger amount = ClaimableAmount();
    if (hasClaimed || amount <= 0) {
        return;
    }
    hasClaimed = true;
    // Set here too, since a plain first claim also uses up the free doubling.
    StaticVariables::SetFirstClaimDonate(true);

    // A multiplier below one counts as one, so the payout is never less than the amount taken.
    const BigInteger coins = amount * std::max(multiplier, 1);
    StaticVariables::AddCoin(coins);
    AdsManager::TryProtectAdBreak(AdBreakProtectionReason::DonateClaimed);
    SessionTrackingService::NotifyDonateClaimed(coins);
    // The fraction stays pending: of 12.7, a doubled claim pays 24 coins, takes 12 off and leaves
    // 0.7.
    StaticVariables::SetCoinDonate(pending - Decimal(amount));
    AnnounceClaim(coins);
}

BigInteger ClaimDonatePopup::ClaimableAmount() const {
    // Donations that arrive while the popup is open wait for the next showing: with 12 at opening
    // and 15 now, 12 is claimable. If the balance has dropped to 9, only 9 is.
    return std::min(coinDonate, PendingWholeCoins());
}

// The controller, the main screen and both managers may be absent, and each is skipped by itself.
// The sound plays in any case.
void ClaimDonatePopup::AnnounceClaim(const BigInteger& coins) {
    if (GameController* game = GameController::Instance()) {
        game->PlayDonateClaimHaptics();
    }
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->OnShowVfxClaimCoin();
    }
    SoundSystem::Play(TypeSound::ClaimDonation);
    if (StoryManager::Exists()) {
        StoryManager::Instance()->NotifyDonateClaimed(coins);
    }
    if (QuestManager::Exists()) {
        QuestManager::Instance()->NotifyDonateClaimed();
    }
}

void ClaimDonatePopup::TryRestoreTutorialsAfterClaim() {
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->TryRestoreUpgradeTutorialsAfterOverlay();
    }
    TutorialPopup* overlay = TutorialPopup::Find();
    if (overlay &&
        TutorialPopup::IsClosetSoftTutorialType(TutorialPopup::CurrentTypeUpgradeTutorial)) {
        overlay->EnsureShownOnTop();
        overlay->RefreshSoftHandVisibility();
    }
}
