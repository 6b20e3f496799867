#include "app/Game.h"

#include "app/GameScenes.h"
#include "app/Hooks.h"

namespace {

void AtRegistration() {
    SetHooks();
    RegisterGameScenes();
}

void BeforeFirstScene() {}

void AfterFirstScene() {}

} // namespace

engine::Program GameProgram() {
    return {.firstScene = SplashSceneName,
            .atRegistration = AtRegistration,
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}
