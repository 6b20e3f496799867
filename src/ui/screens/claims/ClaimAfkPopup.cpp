/*
 * Offers the away income and pays it at most once per showing. Showing copies the popup's data
 * into afkData, fills in the texts and starts the arrow; claims open when the show completes. The
 * free claim grants the plain amount at once, while the ad and ticket claims first freeze the
 * multiplier under the arrow, then grant it when paid or set the arrow going again on failure. All
 * of them end in Grant, which marks the offer as claimed, adds the coins and closes the popup.
 */
#include "ui/screens/claims/ClaimAfkPopup.h"

#include "core/gifts/GiftManager.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/tools/Helpers.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "services/ads/RewardedAdPlacements.h"
#include "services/notifications/NotificationManager.h"
#include "services/tracking/TrackingManager.h"
#include "story/scheduler/StoryManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/TicketRewardUtility.h"

using engine::BigInteger;

namespace {

void TellStoriesOfClaim() {
    if (StoryManager::Exists()) {
        StoryManager::Instance()->NotifyAfkClaimed();
    }
}

} // namespace

void ClaimAfkPopup::Show(bool isDoAnimation, float delay) {
    // Only a fresh showing resets the claim. A repeated Show on an open popup must not reopen an
    // offer that was claimed, nor drop an ad that is running.
    if (!isShowed) {
        _isOfferOpen = false;
        hasClaimedReward = false;
        rewardRequest.Abandon();
    }
    BasePopup::Show(isDoAnimation, delay);
}

void ClaimAfkPopup::Hide(bool isDoAnimation, float delay) {
    StopArrowLoop();
    // The saved absence is reset on every way out, claimed or not, which is what ends the offer.
    StaticVariables::SetTimeAfk(engine::DateTime::Max());
    StaticVariables::SetAfkRewardSeconds(0.0);
    GamePlayUI* mainScreen = GamePlayUI::Find();
    if (mainScreen && hasClaimedReward) {
        mainScreen->OnShowVfxClaimCoin();
    }
    BasePopup::Hide(isDoAnimation, delay);
    if (mainScreen) {
        mainScreen->TryRestoreUpgradeTutorialsAfterOverlay();
    }
    if (GiftManager::IsAvailable()) {
        GiftManager::Instance()->TryOfferTicketGiftPopup();
    }
}

void ClaimAfkPopup::_OnClaim() {
    if (CanClaim()) {
        StopArrowLoop();
        Grant(1);
    }
}

void ClaimAfkPopup::_OnX2Gift() {
    if (CanClaim()) {
        // Locked before the ad starts, so that the reward is the number under the arrow at the
        // press, whatever happens until the ad ends.
        LockMultiplierAtCurrentSegment();
        rewardRequest.Start(RewardedAdPlacements::Afk,
                            {this, &ClaimAfkPopup::GrantMultipliedRewardAndComplete},
                            {this, &ClaimAfkPopup::ResumeAfterRewardFailure});
    }
}

void ClaimAfkPopup::_OnButtonUseTicket() {
    if (!isShowed || !CanClaim()) {
        return;
    }
    LockMultiplierAtCurrentSegment();
    if (!TicketRewardUtility::TryPayWithTicket([this] { GrantMultipliedRewardAndComplete(); })) {
        ResumeAfterRewardFailure();
        RefreshTicketButton();
    }
}

// The card is filled in already, so that it does not come up with the figures of the last absence.
void ClaimAfkPopup::OnShowStarted() {
    BasePopup::OnShowStarted();
    EnsureStayOnTop();
    PresentOffer();
    StopArrowLoop();
}

void ClaimAfkPopup::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    EnsureStayOnTop();
    // Reads the data afresh and starts the sweep, which OnShowStarted had stopped after filling in
    // the card.
    PresentOffer();
    _isOfferOpen = true;
}

void ClaimAfkPopup::OnLateFrame() {
    if (isShowed) {
        EnsureStayOnTop();
    }
}

void ClaimAfkPopup::OnDisabled() {
    AdOrTicketPopup::OnDisabled();
    StopArrowLoop();
}

void ClaimAfkPopup::RefreshTicketButton() {
    if (isShowed) {
        TicketRewardUtility::ShowTicketOverAd(btnUseTicket, btnWatchAd,
                                              TicketRewardUtility::CanUseTicket());
    }
}

void ClaimAfkPopup::EnsureStayOnTop() {
    // Checked first because this runs in every late frame while the popup is shown; the order
    // changes only when another sibling lies on top.
    if (Owner().SiblingIndex() != Owner().Parent()->ChildCount() - 1) {
        Owner().SetAsLastSibling();
    }
}

void ClaimAfkPopup::PresentOffer() {
    afkData = {};
    // The data may also be a bare number of coins, which leaves the duration at its default. With
    // neither type the whole offer stays at its defaults.
    if (const auto* offer = DataAs<ClaimAfkData>()) {
        afkData = *offer;
    } else if (const auto* coins = DataAs<BigInteger>()) {
        afkData.Coin = *coins;
    }
    lockedMultiplier = AfkMultiplierSegment::DefaultMultiplier;
    // Without these resets, an offer of 5000 coins after one of 1000 would keep the old amounts on
    // the buttons as long as the arrow stood on the same multiplier.
    lastActiveSegmentIndex.reset();
    lastDisplayedMultiplier.reset();

    const std::string timeAway =
        Helpers::FormatCountdown(static_cast<float>(afkData.Duration.TotalSeconds()));
    textCountCoin->SetText(NumberShortFormatter::Format(afkData.Coin, 1));
    textAfkTime->SetText(timeAway);
    GameLocalization::SetText(textYouGot, LocalizationKeys::UI::AfkGiftAwayMessage, timeAway);
    StartArrowLoop();
    RefreshTicketButton();
}

bool ClaimAfkPopup::TryOfferInstead(const ClaimAfkData& offer) {
    // From here on the amount is fixed: Grant reads afkData when the ad ends, so a new offer now
    // would change what the player agreed to.
    if (hasClaimedReward || rewardRequest.IsPending()) {
        return false;
    }
    SetData(offer);
    PresentOffer();
    // The arrow starts to sweep once the card has come up.
    if (!_isOfferOpen) {
        StopArrowLoop();
    }
    return true;
}

bool ClaimAfkPopup::CanClaim() const {
    return _isOfferOpen && !hasClaimedReward && !rewardRequest.IsPending();
}

void ClaimAfkPopup::Grant(int multiplier) {
    // Set before anything else, so that CanClaim refuses a second press while the popup is still
    // hiding.
    hasClaimedReward = true;
    StaticVariables::AddCoin(afkData.Coin * multiplier);
    TrackingManager::LogAfkPopupClaim();
    CompleteAfkClaimAndContinue();
}

// Stories wait for the notification prompt, when that is due.
void ClaimAfkPopup::CompleteAfkClaimAndContinue() {
    if (NotificationManager::Instance() && NotificationManager::ShouldOfferSoftPromptAfterAfk()) {
        SetOnCompleteHide({this, &ClaimAfkPopup::OfferNotifications});
        Hide();
        return;
    }
    SetOnCompleteHide(nullptr);
    Hide();
    TellStoriesOfClaim();
}

void ClaimAfkPopup::OfferNotifications() {
    // Taken off first, so that a later hide of this popup does not bring up the prompt again.
    SetOnCompleteHide(nullptr);
    NotificationManager::TryShowSoftPromptAfterAfk(&TellStoriesOfClaim);
}

void ClaimAfkPopup::ResumeAfterRewardFailure() {
    // An ad can fail after the popup has been hidden, and no sweep may start then.
    if (isShowed) {
        StartArrowLoop();
    }
}

void ClaimAfkPopup::RefreshClaimAdsLabel(int multiplier) {
    // Called at each step of the sweep, so the texts are rebuilt only when the multiplier changes.
    // An empty optional equals no number, so the first call after PresentOffer gets through.
    if (multiplier == lastDisplayedMultiplier) {
        return;
    }
    lastDisplayedMultiplier = multiplier;
    for (const auto& caption : {textClaimAds, textClaimTicket}) {
        GameLocalization::SetText(caption, LocalizationKeys::Common::ActionClaimMultiplier,
                                  multiplier);
    }
    const std::string amount = NumberShortFormatter::Format(afkData.Coin * multiplier, 1);
    textCountCoinAds->SetText(amount);
    textCountCoinTicket->SetText(amount);
}
