/*
 * Presents a rival's challenge and carries the answer over until the popup has gone. Show creates
 * the rival session; accepting either opens PkPopup at once or sets a flag that makes
 * OnHideCompleted start the duel on the main screen. Closing, or a duel that fails to start,
 * clears the session.
 */
#include "ui/main/pk/PkRequestPopup.h"

#include "core/game/GameController.h"
#include "core/pk/PkEnemySession.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/tools/ZORDebug.h"
#include "foundation/ui/UIManager.h"
#include "ui/main/GamePlayUI.h"

namespace {

void ForgetRival() {
    if (GameController* game = GameController::Instance()) {
        game->ClearPkEnemySession();
    }
}

} // namespace

void PkRequestPopup::Show(bool isDoAnimation, float delay) {
    _isAccepting = _startGameplayPkAfterHide = false;
    PrepareEnemy();
    BasePopup::Show(isDoAnimation, delay);
}

void PkRequestPopup::_OnShowPkPopup() {
    // A tap before the popup is presented leaves the flag alone, so a later one still counts; a
    // second accept is ignored.
    if (!IsPresented() || std::exchange(_isAccepting, true)) {
        return;
    }
    _startGameplayPkAfterHide = GameController::Exists() && GameController::Instance()->IsNewPkMode;
    if (!_startGameplayPkAfterHide) {
        UIManager::Instance()->ShowPopup(PopupId::PkPopup);
    }
    Hide();
}

void PkRequestPopup::OnClickCloseListenerMethod() {
    _startGameplayPkAfterHide = false;
    ForgetRival();
    BasePopup::OnClickCloseListenerMethod();
}

void PkRequestPopup::OnHideCompleted() {
    // Taken and reset before the base class runs, so one acceptance starts at most one duel.
    const bool startsDuel = std::exchange(_startGameplayPkAfterHide, false);
    _isAccepting = false;
    BasePopup::OnHideCompleted();
    if (GamePlayUI* screen = GamePlayUI::Find(); startsDuel && !(screen && screen->TryStartPk())) {
        ForgetRival();
    }
}

void PkRequestPopup::PrepareEnemy() {
    GameController* game = GameController::Instance();
    // Creation comes first; the session is read only if that succeeds.
    const PkEnemySession* rival =
        game && game->CreatePkEnemySession(_enemyDataSO) ? game->TryGetCurrentPkEnemy() : nullptr;
    if (!rival) {
        ZORDebug::LogWarning("Cannot create PK enemy session.", &Owner());
    }
    SetEnemyInfo(rival ? *rival : PkEnemySession());
}

void PkRequestPopup::SetEnemyInfo(const PkEnemySession& enemySession) {
    _enemyName->SetText(enemySession.Name);
    _enemyAvatar->SetSprite(enemySession.Avatar);
}
