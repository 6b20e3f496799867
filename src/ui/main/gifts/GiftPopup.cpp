/*
 * Shows one gift and lets it be taken in one of three ways: after an ad, for a ticket or, with the
 * small money pack, free. All three end in ApplyClaim, which pays coins where they are due and
 * tells the gift manager. The hasClaimed flag ties the steps together: it blocks a second claim,
 * and on hiding it decides whether the gift has to be dismissed.
 */
#include "ui/main/gifts/GiftPopup.h"

#include "core/gifts/GiftDataSO.h"
#include "core/gifts/GiftManager.h"
#include "core/gifts/GiftRewardCalculator.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "services/ads/RewardedAdPlacements.h"
#include "services/rating/RatePromptManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/ProgressItem.h"
#include "ui/screens/shops/TicketRewardUtility.h"

using namespace engine;

namespace {

// The small money pack can be had for nothing, so an ad or a ticket doubles it.
constexpr int SmallPackPaidMultiplier = 2;

} // namespace

void GiftPopup::Show(bool isDoAnimation, float delay) {
    BasePopup::Show(isDoAnimation, delay);
    // Reset before ApplyGiftInfo, as RefreshTicketButton leaves the buttons alone while hasClaimed
    // is set.
    hasClaimed = shouldTryTutGiftRateAfterHide = false;
    // A request from an earlier opening must not finish into this one: CompleteRewardClaim claims
    // whatever giftType holds by then.
    rewardRequest.Abandon();
    giftType = DataAs<GiftType>() ? *DataAs<GiftType>() : GiftType::SmallMoneyPack;
    if (GiftManager::IsAvailable()) {
        GiftManager::Instance()->SetPopupOpen(giftType, true);
    }
    ApplyGiftInfo();
}

// A claim has to be applied before this is called, or the gift is dismissed.
void GiftPopup::Hide(bool isDoAnimation, float delay) {
    if (IsShowing() && GiftManager::IsAvailable()) {
        GiftManager::Instance()->SetPopupOpen(giftType, false);
        if (!hasClaimed) {
            GiftManager::Instance()->DismissGift(giftType);
        }
    }
    BasePopup::Hide(isDoAnimation, delay);
}

void GiftPopup::_OnWatchAd() {
    if (IsOpenToClaims()) {
        rewardRequest.Start(RewardedAdPlacements::GetGift(giftType),
                            {this, &GiftPopup::CompleteRewardClaim});
    }
}

void GiftPopup::_OnButtonUseTicket() {
    if (IsOpenToClaims() && IsTicketAccepted()) {
        // The claim runs only in the callback, once the ticket is paid. The popup stays open while
        // the gift still has steps to go.
        TicketRewardUtility::TryPayWithTicket([this] {
            if (CompletePaidClaim()) {
                Hide();
            }
        });
    }
}

void GiftPopup::_OnClaimFree() {
    if (giftType == GiftType::SmallMoneyPack && IsOpenToClaims()) {
        // Set before Hide, because OnHideCompleted reads it.
        shouldTryTutGiftRateAfterHide = true;
        ApplyClaim(1);
        Hide();
    }
}

void GiftPopup::OnHideCompleted() {
    if (std::exchange(shouldTryTutGiftRateAfterHide, false) && RatePromptManager::Exists()) {
        RatePromptManager::Instance()->TryShowAfterTutSmallGiftFreeClaimed();
    }
    BasePopup::OnHideCompleted();
    if (GiftManager::IsAvailable()) {
        GiftManager::Instance()->NotifyFirstFreePopupClosed();
    }
    if (GamePlayUI* screen = GamePlayUI::Find()) {
        screen->TryRestoreUpgradeTutorialsAfterOverlay();
    }
}

// Just one of the two paid buttons shows. After a claim both stay as they are while the popup
// closes.
void GiftPopup::RefreshTicketButton() {
    if (!IsPresented() || hasClaimed) {
        return;
    }
    const bool offersTicket = IsTicketAccepted() && TicketRewardUtility::CanUseTicket();
    btnUseTicket->Owner().SetActive(offersTicket);
    btnWatchAd->Owner().SetActive(!offersTicket);
}

// The free claim is locked as well, so that it cannot be taken while an ad request is pending.
void GiftPopup::SetRewardRequestPending(bool isPending) {
    AdOrTicketPopup::SetRewardRequestPending(isPending);
    btnClaimFree->SetInteractable(!isPending);
}

void GiftPopup::ApplyGiftInfo() {
    namespace Keys = LocalizationKeys;
    const GiftDefinition gift = GiftDataSO::Get(giftType);
    GameLocalization::SetDisplayTextWithFallback(textTitle, Keys::Content::GiftTitle(giftType),
                                                 gift.Title);
    GameLocalization::SetTextDynamic(
        textDescription, Keys::Content::GiftDescription(giftType),
        {this, [this] { return GiftDataSO::GetPopupDescriptionFormatArgs(giftType); }},
        LocalizationTextRole::Body, gift.PopupDescription);
    iconCenter->SetSprite(gift.IconPopup ? gift.IconPopup : gift.IconButton);

    const bool isMoney = gift.Category == GiftCategory::Instant;
    lockedReward = isMoney ? GiftRewardCalculator::GetMoneyPackReward(giftType) : 0;
    textRewardAmount->SetText("+" + NumberShortFormatter::Format(lockedReward, 1));
    textRewardAmount->Owner().Parent()->SetActive(isMoney);

    progressRoot->SetActive(gift.Category == GiftCategory::MultiStepTimed);
    RefreshMultiStepProgress();

    const bool isSmallPack = giftType == GiftType::SmallMoneyPack;
    // The paid label says x2, so it has to change along with SmallPackPaidMultiplier.
    const char* action = isSmallPack ? Keys::Common::ActionClaimX2 : Keys::Common::ActionClaim;
    btnClaimFree->Owner().SetActive(isSmallPack);
    GameLocalization::SetText(textWatchAd, action);
    GameLocalization::SetText(textWatchTicket, action);
    RefreshTicketButton();
}

void GiftPopup::RefreshMultiStepProgress() {
    const int total = GiftDataSO::Get(giftType).VideosNeeded();
    const int watched =
        GiftManager::IsAvailable() ? GiftManager::Instance()->GetRvProgress(giftType) : 0;
    textProgress->SetText(Format(StringsSafeAccess::FORMAT_TEXT_GIFT_PROGRESS, watched, total));
    progressItem->Init(watched, total, 0);
}

// A gift whose popup is closing has been dismissed, and is no longer there to be taken.
bool GiftPopup::IsOpenToClaims() const {
    return IsPresented() && !hasClaimed && !rewardRequest.IsPending();
}

// Refuses a ticket that would buy nothing: the effect is already running, or ads have already been
// removed.
bool GiftPopup::IsTicketAccepted() const {
    return GiftManager::IsAvailable() && GiftManager::Instance()->EnableGiftSystem() &&
           !GiftManager::IsRunning(giftType) &&
           !(giftType == GiftType::NoAds && StaticVariables::IsRemoveAds());
}

// Only the ad route records the intro activation, and only once the gift is complete.
void GiftPopup::CompleteRewardClaim() {
    if (CompletePaidClaim()) {
        StaticVariables::RecordGiftIntroActivate(giftType);
        Hide();
    }
}

// False when it was only one of the steps of a gift that takes several.
bool GiftPopup::CompletePaidClaim() {
    // A locked reward of 500 pays 1000 here, and 500 when it is claimed free.
    ApplyClaim(giftType == GiftType::SmallMoneyPack ? SmallPackPaidMultiplier : 1);
    // ApplyClaim has set hasClaimed, but a gift of several steps whose effect is not running yet
    // still has steps to go. With three videos needed, the first two clear the flag, refresh the
    // progress and leave the popup open; the third starts the effect and returns true.
    if (GiftDataSO::Get(giftType).Category == GiftCategory::MultiStepTimed &&
        GiftManager::IsAvailable() && !GiftManager::IsRunning(giftType)) {
        hasClaimed = false;
        RefreshMultiStepProgress();
    }
    return hasClaimed;
}

// Gifts with an effect duration pay no coins; for them the work is left to ClaimGift.
void GiftPopup::ApplyClaim(int multiplier) {
    hasClaimed = true;
    if (!GiftDataSO::Get(giftType).HasEffectDuration()) {
        StaticVariables::AddCoin(lockedReward * multiplier);
        if (GamePlayUI* screen = GamePlayUI::Find()) {
            screen->OnShowVfxClaimCoin();
        }
        SoundSystem::Play(TypeSound::ClaimDonation);
    }
    if (GiftManager::IsAvailable()) {
        GiftManager::Instance()->ClaimGift(giftType);
    }
}
