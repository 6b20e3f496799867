/*
 * Holds the splash after its second fill until tables, scenes and game are ready, or until it has
 * to go on without them. WaitUntilReadyToRun checks again each frame and keeps two clocks, one for
 * the tables and one for the game once tables and scenes are there. DescribeWaitState gathers what
 * is missing into one line for the repeated warning and both timeout messages. A return does not
 * prove that the game is ready, since a failed load or a timeout also ends the wait.
 */
#include "core/startup/Splash.h"

#include "core/game/GameController.h"
#include "data/DataManager.h"
#include "engine/values/Format.h"
#include "foundation/tools/ZORDebug.h"
#include "foundation/ui/UIManager.h"

using namespace engine;

namespace {

constexpr float RuntimeReadyLogInterval = 1.0f;
constexpr int RuntimeInitFrameCount = 2;
constexpr float ShortestDataWait = 1.0f;
constexpr float ShortestRuntimeWait = 0.1f;

bool IsGameReady() {
    const GameController* game = GameController::Instance();
    return game && game->IsInitialized() && game->IsSpriteDataReady() && game->IsRoomReady();
}

// Adds nothing once the tables are ready.
void DescribeTables(std::vector<std::string>& missing) {
    using Data = DataManager;
    if (Data::IsInitialDataLoadFailed()) {
        missing.push_back(
            Format("initial data load failed (source={0})", Data::SelectedInitialDataSource()));
    } else if (!Data::IsInitialDataReady()) {
        missing.push_back(Format("data not completed (valid={0}, fetching={1}, "
                                 "clothes={2}, currentRoom={3}, nextRoom={4}, rank={5}, "
                                 "chatNames={6}, chatComments={7})",
                                 Data::IsInitialDataReady(), Data::IsFetchingData(),
                                 Data::IsClothesDataReady(), Data::IsCurrentRoomDataReady(),
                                 Data::IsNextRoomDataReady(), Data::IsRankFollowerDataReady(),
                                 Data::IsChatNamesDataReady(), Data::IsChatCommentsDataReady()));
    }
}

// The checks below are not exclusive, so one state can list several reasons.
void DescribeGame(std::vector<std::string>& missing) {
    const GameController* game = GameController::Instance();
    if (!game) {
        missing.emplace_back("GameController null");
        return;
    }
    if (!game->IsInitialized()) {
        missing.emplace_back("GameController not initialized");
    }
    if (!game->IsSpriteDataReady()) {
        missing.emplace_back("idol SpriteData not ready");
    }
    if (game->IsWaitingForRoomContent()) {
        missing.push_back("room content downloading (" + game->RequiredRoomContentKey() + ")");
    }
    if (!game->IsRoomReady()) {
        missing.emplace_back("room prefab not ready");
    }
}

} // namespace

Splash::AddedScene Splash::AddedScene::Load(std::string name) {
    // No load starts for a blank name or for a scene that is already there; load then stays null.
    const bool isWanted = !IsBlank(name) && !Scenes::Find(name);
    return {name, isWanted ? Scenes::Load(name, SceneMode::Additive) : nullptr};
}

// A null load counts as done if the scene can be found, which covers a scene that was there before
// the splash.
bool Splash::AddedScene::IsReady() const {
    return IsBlank(name) || (Scenes::Find(name) && (!load || load->isDone));
}

std::string Splash::AddedScene::DescribeWait() const {
    const std::string operation = load ? Format("progress={0:0.00}, done={1}, allowActivation={2}",
                                                load->progress, load->isDone, true)
                                       : "operation=null";
    return name + " scene not loaded (" + operation + ")";
}

Task Splash::WaitUntilReadyToRun() {
    // Counts only frames that wait for tables and not for a room. With the default limit of 20, 12
    // seconds of waiting, a 30-second room download and 8 more seconds reach it.
    float tableSeconds = 0.0f;
    float runtimeSeconds = 0.0f;
    int readyFrames = 0;
    bool isGameplayActive = false;
    _runtimeReadyLogElapsed = 0.0f;

    while (true) {
        const bool isAwaitingRoomPack = RefreshRoomDownloadDisplay();
        const bool areScenesReady = AreScenesReady();
        // The exchange runs only once the scenes are ready, and lets the activation happen a
        // single time.
        if (areScenesReady && !std::exchange(isGameplayActive, true)) {
            ActivateGameplayScene();
        }

        // No limit runs while the room downloads: there is no game without it.
        if (isAwaitingRoomPack) {
            co_await NextFrame();
            continue;
        }

        // After a failed load only the scenes are awaited; IsGameReady is not asked, as the game
        // may depend on the tables.
        if (DataManager::IsInitialDataLoadFailed() && areScenesReady) {
            ZORDebug::LogWarning("Initial data is unavailable. Splash will continue into gameplay "
                                 "without data-dependent initialization.");
            co_return;
        }
        if (AreTablesPending()) {
            tableSeconds += Time::RealDelta();
            // A setting below one second, even zero, still gives the tables one second.
            if (tableSeconds >= std::max(_maxInitialDataWait, ShortestDataWait)) {
                GiveUpOnTables();
                co_return;
            }
        } else if (areScenesReady) {
            // The game is first asked in the third frame that has tables and scenes, which leaves
            // it two frames to set itself up. Until then IsGameReady is not even called.
            if (++readyFrames > RuntimeInitFrameCount && IsGameReady()) {
                co_return;
            }
            runtimeSeconds += Time::RealDelta();
            if (runtimeSeconds >= std::max(_maxRuntimeReadyWait, ShortestRuntimeWait)) {
                ZORDebug::LogError("Splash runtime ready timeout. Continuing into gameplay without "
                                   "waiting further. Missing: " +
                                   DescribeWaitState());
                co_return;
            }
        }
        LogWaitState();
        SetProgress(AlmostCompleteProgress);
        co_await NextFrame();
    }
}

void Splash::GiveUpOnTables() const {
    // Described before the cancel, so that both messages tell what was missing while the load was
    // still running.
    const std::string state = DescribeWaitState();
    DataManager::Instance()->CancelPendingInitialDataLoad(
        "Initial data was cancelled after Splash data timeout. Missing: " + state);
    ZORDebug::LogError("Splash initial data timeout. Continuing into gameplay. Missing: " + state);
}

// A failed load is not pending: nothing more will come, so the waits must not count on it.
bool Splash::AreTablesPending() {
    return !DataManager::IsInitialDataReady() && !DataManager::IsInitialDataLoadFailed();
}

bool Splash::AreScenesReady() const {
    return _interfaceScene.IsReady() && _gameplayScene.IsReady();
}

std::string Splash::DescribeWaitState() const {
    std::vector<std::string> missing;
    DescribeTables(missing);
    for (const AddedScene* scene : {&_interfaceScene, &_gameplayScene}) {
        if (!scene->IsReady()) {
            missing.push_back(scene->DescribeWait());
        }
    }
    DescribeGame(missing);
    if (!UIManager::Instance()) {
        missing.emplace_back("UIManager null");
    }
    // Nothing may be missing while the splash still waits, as in the first two frames before the
    // game is asked.
    return missing.empty() ? "unknown" : Join(missing, ", ");
}

// A state is worth a line only once it has lasted.
void Splash::LogWaitState() {
    const std::string state = DescribeWaitState();
    // A changed state restarts the clock. The text holds the load progress of a scene to two
    // decimals, so a load that moves from 0.41 to 0.42 counts as a change, while a stuck one is
    // logged about once a second.
    if (std::exchange(_lastRuntimeWaitState, state) != state) {
        _runtimeReadyLogElapsed = 0.0f;
        return;
    }
    _runtimeReadyLogElapsed += Time::RealDelta();
    if (_runtimeReadyLogElapsed >= RuntimeReadyLogInterval) {
        _runtimeReadyLogElapsed = 0.0f;
        ZORDebug::LogWarning("Splash waiting at 99%. Missing: " + state);
    }
}
