/*
 * Shows the result of a duel and pays its coins once. Init must run before each use, as it sets
 * the reward and reopens the claim; ClaimReward then pays, ends the duel in whichever form it ran,
 * and hides the popup.
 */
#include "ui/main/pk/PkWinLosePopup.h"

#include "core/closet/ClosetDataSO.h"
#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "foundation/ui/UIManager.h"
#include "ui/main/GamePlayUI.h"

using engine::BigInteger;

void PkWinLosePopup::Init(const BigInteger& countCoin, bool isGameplayPk) {
    // A negative reward becomes 0, so claiming cannot take coins away.
    _rewardValue = std::max(countCoin, BigInteger(0));
    _isGameplayPk = isGameplayPk;
    _isClaimed = false;
    textCountCoin->SetText(NumberShortFormatter::Format(_rewardValue, 1));
    _idolName->SetText(StaticVariables::IdolName());
    _idolAvatar->SetSprite(ClosetDataSO::GetAvatar(StaticVariables::TypeClosetCurrent()));
}

void PkWinLosePopup::ClaimReward(const BigInteger& multiplier) {
    // The first claim closes the door to any other, whichever button it comes from.
    if (std::exchange(_isClaimed, true)) {
        return;
    }
    // A reward of 50 with a multiplier of 2 adds 100.
    StaticVariables::AddCoin(_rewardValue * multiplier);
    GamePlayUI* screen = GamePlayUI::Find();
    if (_isGameplayPk && screen) {
        screen->CompleteGameplayPk();
    }
    if (GameController* game = GameController::Instance()) {
        game->ClearPkEnemySession();
        game->StartPKCount();
    }
    if (!_isGameplayPk) {
        UIManager::Instance()->HidePopup(PopupId::PkPopup);
    }
    Hide();
    if (screen) {
        screen->TryRestoreUpgradeTutorialsAfterOverlay();
    }
}
