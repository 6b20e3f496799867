/*
 * Decides when the player is offered a PK and picks the enemy for it. A rank change that locks or
 * unlocks the feature restarts the countdown task, which ends by switching the request button on.
 * The first countdown after an unlock is one long wait, while later ones roll a growing chance at
 * each check. The enemy session is made on demand from a rank near the player's own and is kept
 * until it is cleared or replaced.
 */
#include "core/game/GameController.h"

#include "core/pk/EnemyDataSO.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/values/Random.h"
#include "foundation/audio/Vibration.h"
#include "ui/main/GamePlayUI.h"

using engine::Random;

namespace {

// Game time.
constexpr float FirstPKCountdownDuration = 600.0f;
constexpr float PKCheckInterval = 60.0f;

// In percent. At the last check the offer is certain.
constexpr int PKChanceIncreasePerMinute = 10;
constexpr int PKMaxCheckMinute = 10;

} // namespace

bool GameController::IsPkFeatureUnlocked() const {
    return IsPkEnabled && StaticVariables::IndexCurrentRankFollower() >= PKUnlockRankIndex;
}

void GameController::OnChangeRankFollower(EventName, const EventData&) {
    RefreshPKUnlockState();
}

// A rank change within the unlocked range leaves a running countdown or a standing offer alone.
// While the feature is locked, or when it has just changed, everything starts over.
void GameController::RefreshPKUnlockState() {
    const bool isStillUnlocked = _isPkFeatureUnlocked && IsPkFeatureUnlocked();
    if (!isStillUnlocked) {
        StartPKCount();
    }
}

void GameController::StartPKCount() {
    _pkCountdownTask.Stop();
    SetPKButtonActive(false);
    _isPkFeatureUnlocked = IsPkFeatureUnlocked();
    if (!_isPkFeatureUnlocked) {
        ClearPkEnemySession();
        // Locking brings the long first wait back for the next unlock.
        _isFirstPKCountdown = true;
        return;
    }
    // The flag is used up when the countdown starts, not when it ends, so a restart in the middle
    // of the first wait goes on with the minute checks.
    _pkCountdownTask = StartTask(CountDownToPkOffer(std::exchange(_isFirstPKCountdown, false)));
}

engine::Task GameController::CountDownToPkOffer(bool isFirst) {
    if (isFirst) {
        co_await engine::Seconds(FirstPKCountdownDuration);
    } else {
        for (int minute = 1; minute <= PKMaxCheckMinute; ++minute) {
            co_await engine::Seconds(PKCheckInterval);
            // In the third minute a roll below 30 ends the wait; in the tenth the threshold is
            // 100, which each roll stays under.
            if (Random::Range(0, 100) < minute * PKChanceIncreasePerMinute) {
                break;
            }
        }
    }
    SetPKButtonActive(true);
    // The setter checks the unlock again and may have refused the offer, so the haptic follows its
    // result.
    if (_isPkRequestAvailable) {
        Vibration::Haptic(PresetType::Light);
    }
}

void GameController::SetPKButtonActive(bool isOn) {
    _isPkRequestAvailable = isOn && IsPkFeatureUnlocked();
    if (GamePlayUI* screen = GamePlayUI::Find()) {
        screen->OnShowButtonPkRequest(_isPkRequestAvailable);
    }
}

bool GameController::CreatePkEnemySession(const EnemyDataSO* enemyData) {
    // The clearing comes ahead of the checks, so it also happens when the call then returns false.
    ClearPkEnemySession();
    if (!IsPkFeatureUnlocked() || !enemyData) {
        return false;
    }
    if (const RankFollowerItemData* rank = TryGetRandomPkEnemyRank()) {
        _currentPkEnemy =
            enemyData->TryCreateRandomEnemy(_lastPkEnemyVisualIndex, rank->Index, rank->Rank);
    }
    if (_currentPkEnemy) {
        // The index changes only after a successful draw and is handed to the next one.
        _lastPkEnemyVisualIndex = _currentPkEnemy->VisualIndex;
    }
    return _currentPkEnemy.has_value();
}

bool GameController::EnsurePkEnemySession() {
    return TryGetCurrentPkEnemy() || CreatePkEnemySession(EnemyDataSO::Get());
}

const PkEnemySession* GameController::TryGetCurrentPkEnemy() const {
    // The pointer leads into the member itself, so it must not be kept once the session is cleared
    // or replaced.
    return _currentPkEnemy && _currentPkEnemy->IsValid() ? &*_currentPkEnemy : nullptr;
}

const RankFollowerItemData* GameController::TryGetRandomPkEnemyRank() {
    const int current = StaticVariables::IndexCurrentRankFollower();
    std::vector<const RankFollowerItemData*> candidates;
    // A player at index 4 draws from 3, 4 and 5. An index without data is left out, so the choice
    // can be narrower.
    for (const int index : {current - 1, current, current + 1}) {
        if (const RankFollowerItemData* rank = DataManager::TryGetRankFollowerData(index)) {
            candidates.push_back(rank);
        }
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}
