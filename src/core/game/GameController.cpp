/*
 * Brings the game controller up and takes it down again. Registration settles which of two
 * controllers survives, and the first frame then starts IEStart, which waits for the tables,
 * migrates the economy, finds the idol, prepares the room and outfit and finally starts income and
 * duels. A failed step ends that sequence with the controller still uninitialized. Shut-down saves
 * the boosters' remaining time before it stops them, and a controller marked as a duplicate takes
 * no part in either.
 */
#include "core/game/GameController.h"

#include "core/closet/ClosetService.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "story/scheduler/StoryManager.h"

using engine::Log;
using engine::Search;
using engine::Task;

bool GameController::TryCanInteractWithGameplayUI() {
    const GameController* game = TryGetInstance();
    return game && game->CanInteractWithGameplayUI();
}

// Unlike the check above, a hype phase doesn't stand in the way here.
bool GameController::TryCanChangeOutfit() {
    const GameController* game = TryGetInstance();
    return game && game->IdolController && !IsStoryPresenting();
}

bool GameController::IsStoryPresenting() {
    return StoryManager::IsStoryPresenting();
}

bool GameController::CanInteractWithGameplayUI() const {
    return IdolController && !IsStoryPresenting() &&
           IdolController->CurrentState() != IdolState::Hype;
}

bool GameController::IsIdleMode() const {
    return IdolController && IdolController->CurrentState() == IdolState::Idle;
}

// Of two controllers, the one with an idol stays; between equals, the first.
void GameController::RegisterInstance() {
    GameController* other = Exists() ? Instance() : nullptr;
    if (other && other != this && !other->HasIdol() && HasIdol()) {
        // The loser is marked before it is destroyed: with the flag set, its ReleaseInstance
        // returns at once and its OnFirstFrame starts nothing.
        other->Reset();
        other->_isDuplicate = true;
        other->Owner().Destroy();
    }
    Singleton::RegisterInstance();
    _isDuplicate = !IsRegistered();
}

void GameController::OnFirstFrame() {
    if (!_isDuplicate) {
        StartTask(IEStart());
    }
}

Task GameController::IEStart() {
    _isInitialized = false;
    _isSpriteDataReady = false;
    _isRoomReady = false;

    // Polls once a frame, and a failed load ends the start-up for good, since nothing here tries
    // again.
    while (!DataManager::IsInitialDataReady()) {
        if (DataManager::IsInitialDataLoadFailed()) {
            Log::Error(
                "GameController initialization stopped because initial data failed to load.");
            co_return;
        }
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();

    bool isMigrated = false;
    if (DataManager* data = DataManager::Instance()) {
        isMigrated = co_await data->EnsureEconomyFormulaMigration();
    }
    if (!isMigrated) {
        Log::Error("GameController initialization stopped because economy migration failed.");
        co_return;
    }
    // Has to come before InitData, which reads the hype duration from the idol without a null
    // check.
    if (!ResolveIdol()) {
        Log::Error("GameController initialization stopped because IdolController is missing.");
        co_return;
    }

    StaticVariables::NewRoom();
    InitData();
    ClosetService::CompleteTimerIfElapsed();
    ClosetService::ValidateEquipped();

    co_await WaitForRequiredRoomContent();
    UpdateSpriteData();
    UpdateRoomIconData();
    UpdateRoomPrefab();
    // Set only after the wait for room content and the first update of the visuals. The chat loop,
    // for one, holds back until then.
    _isInitialized = true;

    InitializeIdleIncome();
    EventDispatcher::Instance().AddListener(EventName::OnChangeRankFollower,
                                            {this, &GameController::OnChangeRankFollower});
    RefreshPKUnlockState();
    IdolController->RestorePendingOutfitUpgrades();
}

// Looks among the children as well, because registration may compare controllers before
// ResolveIdol has filled the field. Unlike ResolveIdol, it stores nothing.
bool GameController::HasIdol() const {
    return IdolController || Owner().GetInChildren<::IdolController>(Search::IncludeInactive);
}

bool GameController::ResolveIdol() {
    if (IdolController) {
        return true;
    }
    IdolController = Owner().GetInChildren<::IdolController>(Search::IncludeInactive);
    if (!IdolController) {
        return false;
    }
    Log::Warning("GameController.IdolController was unassigned; resolved from children.");
    return true;
}

void GameController::InitData() {
    ResetSessionData();
    _autoHypeTime = IdolController->HypeAnimDuration();
}

void GameController::ResetSessionData() {
    ClearPkEnemySession();
    _lastPkEnemyVisualIndex = -1;
    // Both stops leave the saved seconds alone, so that the boosters can still be restored from
    // them after the splash.
    StopAdsBoostInternal(/*clearPersisted=*/false, /*notifyUi=*/true);
    SetAutoHypeActive(false);
    StopAutoClickInternal(/*clearPersisted=*/false);
}

void GameController::OnPause(bool isPaused) {
    if (isPaused) {
        PersistBoosterRemainingImmediate();
    }
}

void GameController::MarkQuitting() {
    PersistBoosterRemainingImmediate();
    Singleton::MarkQuitting();
}

void GameController::ReleaseInstance() {
    if (_isDuplicate) {
        return;
    }
    // Makes a room load that is still under way stale, so that its result isn't taken up after the
    // release.
    ++_roomLoadVersion;
    if (IdolController) {
        IdolController->StateChanged.Remove({this, &GameController::OnIdolStateChanged});
    }
    EventDispatcher::Instance().RemoveListener(EventName::OnChangeRankFollower,
                                               {this, &GameController::OnChangeRankFollower});
    StopIdleIncome();
    StopTouchSuggest();
    _pkCountdownTask.Stop();

    // Must come before the two stops, which reset the end times: with 40 seconds left, saving
    // afterwards would record 0.
    PersistBoosterRemainingImmediate();
    StopAdsBoostInternal(/*clearPersisted=*/false, /*notifyUi=*/false);
    StopAutoClickInternal(/*clearPersisted=*/false);

    _claimHapticsTask.Stop();
    _bgFadeTween.Kill();
    _inFlightRoomType = HouseType::None;
    ReleaseCurrentRoomInstance();
    Singleton::ReleaseInstance();
}
