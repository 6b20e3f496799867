/*
 * Answers the presses on the gameplay screen's buttons. A press first passes its gate, such as
 * CanInteract or the tutorial's block on settings, then settles the tutorial step that is current,
 * and last opens a popup. The closet, room, skill and ticket shops go through HideThen, which
 * opens them from the screen's hide-complete callback; the other popups open without hiding the
 * screen first.
 */
#include "ui/main/GamePlayUI.h"

#include "core/game/GameController.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/screens/offers/RemoveAdsPopup.h"

namespace {

bool CanInteract() {
    return GameController::TryCanInteractWithGameplayUI();
}

bool AreSettingsBlocked() {
    return TutManager::Exists() && TutManager::Instance()->IsSettingsBlockedByTutorial();
}

bool IsClosetStep() {
    return TutorialPopup::IsClosetSoftTutorialType(TutorialPopup::CurrentTypeUpgradeTutorial);
}

bool IsHouseStep() {
    return TutorialPopup::IsHouseSoftTutorialType(TutorialPopup::CurrentTypeUpgradeTutorial);
}

bool IsSkillStep() {
    return TutorialPopup::IsSkillSoftTutorialType(TutorialPopup::CurrentTypeUpgradeTutorial);
}

void ShowPopup(PopupId id) {
    UIManager::Instance()->ShowPopup(id);
}

// The step stays the current one, for the shop to take up.
void HideHintOverlay() {
    UIManager::Instance()->HidePopup(PopupId::TutorialPopup);
}

} // namespace

void GamePlayUI::_OnShowClosetPopup() {
    if (!CanInteract()) {
        return;
    }
    if (IsClosetStep()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::OutfitTapButton);
    }
    // A skill or house step is cleared, as the player has gone elsewhere. Another step, the
    // closet's own among them, stays current and only loses its overlay.
    if (IsSkillStep() || IsHouseStep()) {
        DismissHint();
    } else if (TutorialPopup::CurrentTypeUpgradeTutorial != TypeUpgradeTutorial::None) {
        HideHintOverlay();
    }
    HideThen(&GamePlayUI::OpenCloset);
}

void GamePlayUI::_OnShowHousePopup() {
    if (!CanInteract()) {
        return;
    }
    // The house's own step has no branch here: it stays current through the hide.
    if (IsClosetStep() || IsSkillStep()) {
        DismissHint();
    }
    HideThen(&GamePlayUI::OpenRoomShop);
}

void GamePlayUI::_OnShowSkillPopup() {
    if (!CanInteract()) {
        return;
    }
    if (IsSkillStep()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::SkillTapButton);
        HideHintOverlay();
    } else if (IsClosetStep() || IsHouseStep()) {
        DismissHint();
    }
    HideThen(&GamePlayUI::OpenSkillShop);
}

void GamePlayUI::_OnShowTicketShop() {
    if (!AdsManager::IsRemoveAdsUiBlockedByCountry() && CanInteract()) {
        HideThen(&GamePlayUI::OpenTicketShop);
    }
}

void GamePlayUI::_OnShowSettingsPopup() {
    if (!AreSettingsBlocked()) {
        // Comes before the popup, so that hints and hands are already held back when it opens.
        // They stay so until EndOverlayTutorialSuppress lowers the flag.
        BeginOverlayTutorialSuppress();
        ShowPopup(PopupId::SettingPopup);
    }
}

void GamePlayUI::_OnShowClaimDonatePopup() {
    // The same threshold of 1 makes a waiting donation hold back the first house hint.
    if (CanInteract() && StaticVariables::CoinDonate() >= 1) {
        TrackingManager::LogTutorialFunnel(FunnelStep::GameplayTapClaimDonate);
        ShowPopup(PopupId::ClaimDonatePopup);
    }
}

void GamePlayUI::_OnShowClaimAfkPopup() {
    if (CanInteract()) {
        ShowClaimAfkPopup();
    }
}

void GamePlayUI::_OnShowBuyNewHousePopup() {
    if (AreSettingsBlocked() || !CanInteract()) {
        return;
    }
    // A press made before the next room is affordable leaves the flag alone, so the hand can still
    // appear later. The flag is set ahead of the refresh because RefreshNewHouseHand reads it.
    if (DataManager::CanBuyNextRoom() && !StaticVariables::FirstNewHouse()) {
        StaticVariables::SetFirstNewHouse(true);
        RefreshNewHouseHand();
    }
    BeginOverlayTutorialSuppress();
    ShowPopup(PopupId::BuyNewHousePopup);
}

void GamePlayUI::_OnShowTaskPopup() {
    if (AreQuestsOn() && CanInteract()) {
        ShowPopup(PopupId::TaskPopup);
    }
}

void GamePlayUI::_OnShowRemoveAdsPopup() {
    if (!StaticVariables::IsRemoveAds() && !AdsManager::IsRemoveAdsUiBlockedByCountry()) {
        RemoveAdsPopup::SetPendingOpenSource(RemoveAdsPopup::OpenSource::Button);
        OnShowRemoveAdsPopup();
    }
}

void GamePlayUI::OnShowRemoveAdsPopup() {
    ShowPopup(PopupId::RemoveAdsPopup);
}

void GamePlayUI::StartPk() {
    TryStartPk();
}

void GamePlayUI::SetTimeScale(float timeScale) {
    engine::Time::SetScale(timeScale);
}

void GamePlayUI::RemoveAds() {
    StaticVariables::SetIsRemoveAds(!StaticVariables::IsRemoveAds());
}

void GamePlayUI::HideThen(void (GamePlayUI::*open)()) {
    // The first press decides which shop opens.
    if (IsPresented()) {
        // Registered before Hide, so that a hide that completes at once still finds the callback.
        SetOnCompleteHide({this, open});
        Hide();
    }
}

void GamePlayUI::OpenCloset() {
    ShowPopup(PopupId::ClosetPopup);
}

void GamePlayUI::OpenRoomShop() {
    // Logged for each opening, whatever step is current, and only after the hide; the closet and
    // skill events are logged at the press and only during their own steps.
    TrackingManager::LogTutorialFunnel(FunnelStep::UpgradeTapPopup);
    ShowPopup(PopupId::HousePopup);
}

void GamePlayUI::OpenSkillShop() {
    ShowPopup(PopupId::SkillPopup);
}

void GamePlayUI::OpenTicketShop() {
    ShowPopup(PopupId::TicketShopPopup);
}
