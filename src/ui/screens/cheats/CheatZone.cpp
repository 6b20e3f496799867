/*
 * Carries out the cheat panel's actions, mostly by writing to the saved state directly. The closet
 * cheat also sends an event, so that listeners learn of the change, and the two toggles act on the
 * main screen and the frame-rate display if these can be found.
 */
#include "ui/screens/cheats/CheatZone.h"

#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"
#include "engine/ui/TextInput.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/FPSDisplay.h"
#include "foundation/ui/UIManager.h"
#include "ui/main/GamePlayUI.h"

void CheatZone::AddMoney() {
    // Text that does not parse as a number adds nothing.
    if (const auto amount = engine::BigInteger::TryParse(_inputField->Value())) {
        StaticVariables::AddCoin(*amount);
    }
}

void CheatZone::RemoveAds() {
    StaticVariables::SetIsRemoveAds(true);
    StaticVariables::SetIsCheatSkipRewardedAds(true);
}

void CheatZone::TurnUI() {
    // The flag is static, so a panel that is built anew carries on from the state that the last
    // one left.
    _isUIOn = !_isUIOn;
    if (auto* mainScreen = UIManager::FindPopup<GamePlayUI>(PopupId::GamePlayUI)) {
        mainScreen->SetCanvasGroup(_isUIOn);
    }
}

void CheatZone::FullOutfit() {
    StaticVariables::SetFullCloset(true);
    StaticVariables::SetClosetUpgradeTime(engine::DateTime::Min());
    // The level is only ever raised: a closet already at the maximum keeps its level and its
    // purchase flag as they are.
    if (StaticVariables::ClosetLevel() < ClosetService::MaxLevel()) {
        StaticVariables::SetIsBuyCloset(true);
        StaticVariables::SetClosetLevel(ClosetService::MaxLevel());
    }
    EventDispatcher::Instance().Dispatch(EventName::OnClosetUnlockChanged);
}

void CheatZone::ToggleFPS() {
    FPSDisplay* display = FPSDisplay::Instance();
    if (!display) {
        display = engine::Scenes::FindFirst<FPSDisplay>(engine::Search::IncludeInactive);
    }
    if (display) {
        display->ToggleFPS();
    }
}
