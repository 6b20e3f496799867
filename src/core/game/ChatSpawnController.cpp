/*
 * Runs an endless loop that adds chat entries or donations to the gameplay screen, one at a time.
 * Each round waits until the game can take chat, maps the idol's state to a spawn rule, sleeps for
 * the interval that the rule and the player's rank give, and then appends. One task handle starts
 * and stops the loop.
 */
#include "core/game/ChatSpawnController.h"

#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "ui/main/GamePlayUI.h"

namespace {

constexpr float IntervalWithoutRule = 1.0f;
constexpr float ShortestInterval = 0.01f;
constexpr float FewestCommentsPerSecond = 0.01f;
constexpr float LargestReductionPerRank = 0.99f;

GamePlayUI* FindReadyScreen() {
    GamePlayUI* screen = GamePlayUI::Find();
    return screen && screen->IsShowing() && screen->IsReady() ? screen : nullptr;
}

bool CanChatRun() {
    if (!DataManager::IsInitialDataReady() || !GameController::Exists()) {
        return false;
    }
    const GameController& game = *GameController::Instance();
    return game.IsInitialized() && game.IdolController && FindReadyScreen();
}

ChatSpawnState SpawnStateFor(IdolState state) {
    switch (state) {
    case IdolState::Pose:
        return ChatSpawnState::Tapping;
    case IdolState::Hype:
        return ChatSpawnState::FullHype;
    case IdolState::Idle:
        break;
    }
    return ChatSpawnState::Idle;
}

} // namespace

float ChatSpawnController::GetSpawnInterval(const ChatSpawnRuleData* rule) {
    if (!rule) {
        return IntervalWithoutRule;
    }
    // The floor on the rate prevents a division by zero and caps the base at 100 seconds. With 2
    // comments a second, a reduction of 0.1 and rank 3, the interval is 0.5 * 0.9^3, about 0.36
    // seconds.
    const float base = 1.0f / std::max(rule->CommentsPerSecond, FewestCommentsPerSecond);
    const float reduction =
        std::clamp(rule->IntervalReducePercentPerRank, 0.0f, LargestReductionPerRank);
    const auto rank = static_cast<float>(std::max(StaticVariables::IndexCurrentRankFollower(), 0));
    return std::max(base * std::pow(1.0f - reduction, rank), ShortestInterval);
}

void ChatSpawnController::StartSpawn() {
    // A loop that is already running is kept, so repeated calls don't double the pace.
    if (!_spawnTask.IsRunning()) {
        _spawnTask = StartTask(Spawn());
    }
}

void ChatSpawnController::OnEnabled() {
    if (_playOnEnable) {
        StartSpawn();
    }
}

engine::Task ChatSpawnController::Spawn() {
    while (true) {
        co_await engine::Until(CanChatRun);
        const ChatSpawnState state =
            SpawnStateFor(GameController::Instance()->IdolController->CurrentState());
        co_await engine::Seconds(GetSpawnInterval(&DataManager::GetChatSpawnRule(state)));

        // The screen may have closed during the sleep, so it is looked up again. If it isn't
        // ready, this entry is dropped and the loop goes back to waiting.
        GamePlayUI* screen = FindReadyScreen();
        if (!screen) {
            continue;
        }
        if (DataManager::ShouldReplaceChatWithDonate(state)) {
            screen->OnAppendDonate();
        } else {
            screen->OnAppendChat();
        }
    }
}
