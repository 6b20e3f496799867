/*
 * Runs the booster buttons of the main screen. A click either starts an ad, whose reward comes
 * back through Grant, or opens a popup that takes over from there. The derived classes decide when
 * an introduction is due and which popup opens. Refresh keeps the ad marker, and for automatic
 * taps the hand, in step with tickets, ads and tutorial progress.
 */
#include "ui/main/boosters/BoosterButtons.h"

#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/events/Listening.h"
#include "foundation/ui/UIManager.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/HintHands.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialHandRotation.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/TicketRewardUtility.h"

void BoosterButton::OnClick() {
    if (!GameController::TryCanInteractWithGameplayUI() || _rewardRequest.IsPending()) {
        return;
    }
    if (GoesStraightToAd()) {
        _rewardRequest.Start(_booster.placement, {this, &BoosterButton::Grant});
        return;
    }
    OpenPopup();
    // The press that the hand asked for has been made, so the hand is withdrawn.
    if (hand) {
        HintHands::Want(*hand, false, HintHands::Role::Lesson);
    }
}

void BoosterButton::Refresh() {
    iconAds->Owner().SetActive(GoesStraightToAd());
}

void BoosterButton::OnCreated() {
    button->onClick.Add({this, &BoosterButton::OnClick});
    if (hand) {
        TutorialHandRotation::WrapAndRotate(hand, TutorialHandRotation::HomeButtonAngleZ);
    }
}

void BoosterButton::OnEnabled() {
    Listen(true);
    // Events sent while the button was disabled were missed, so its state is read afresh.
    Refresh();
}

void BoosterButton::OnDisabled() {
    Listen(false);
}

void BoosterButton::Listen(bool listens) {
    using enum EventName;
    ListenTo(listens, {OnCompleteStepTutorial, OnChangeTicket, OnRemoveAds},
             {this, &BoosterButton::OnChangeFrame});
}

bool BoosterButton::GoesStraightToAd() const {
    return !TicketRewardUtility::CanUseTicket() && !IsIntroductionDue();
}

void BoosterButton::Grant() {
    // Checked first, so that BeforeGrant saves nothing when the booster cannot start. Refresh
    // comes last, to see what was saved.
    if (GameController::Exists()) {
        BeforeGrant();
        _booster.Grant();
        Refresh();
    }
}

bool ButtonBoosterHeart::IsIntroductionDue() const {
    return StaticVariables::ShouldShowX2CoinIntroPopup();
}

void ButtonBoosterHeart::OpenPopup() {
    UIManager::Instance()->ShowPopup(PopupId::Boosterx2HeartPopup);
}

void ButtonBoosterHeart::BeforeGrant() {
    StaticVariables::SetFirstX2Heart(true);
}

bool ButtonBoosterAutoClick::IsIntroductionDue() const {
    // While the count is 0 a click leads to the popup, where the use is free, and never straight
    // to an ad. The popup's RecordUse records that use.
    return StaticVariables::AutoClickIntroActivateCount() <= 0 ||
           StaticVariables::ShouldShowAutoClickIntroPopup();
}

void ButtonBoosterAutoClick::OpenPopup() {
    TrackingManager::LogTutorialFunnel(FunnelStep::AutoclickTap);
    UIManager::Instance()->ShowPopup(PopupId::BoosterAutoClickPopup);
}

void ButtonBoosterAutoClick::Refresh() {
    // As the other hints of the main screen, the hand waits for the daily reward and the away
    // income, which would otherwise open over the press that it asks for.
    const GamePlayUI* mainScreen = GamePlayUI::Find();
    const bool waitsForStartupRewards =
        mainScreen && mainScreen->ShouldDeferHomeTutorialForStartupRewards();
    const bool showsHand = TutManager::IsTutorialEnabled() &&
                           !TutorialPopup::SuppressTutorialShow() && !waitsForStartupRewards &&
                           StaticVariables::IsUpgradeTutorial2() &&
                           StaticVariables::AutoClickIntroActivateCount() == 0;
    // Called with false as well, which withdraws a hand that was wanted earlier.
    HintHands::Want(*hand, showsHand, HintHands::Role::Lesson);
    BoosterButton::Refresh();
}

void ButtonBoosterAutoClick::OnLateFrame() {
    // A wanted hand may wait behind another one: it is reported once it comes on screen.
    const bool isHandShown = hand && hand->IsActiveSelf();
    // Reports only the change from hidden to shown: a hand that stays up for 100 frames is logged
    // once, and one that goes and comes back is logged again.
    if (isHandShown && !_isHandShown) {
        TrackingManager::LogTutorialFunnel(FunnelStep::AutoclickHand);
    }
    _isHandShown = isHandShown;
}
