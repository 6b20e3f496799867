#include "app/Game.h"

#include "app/GameScenes.h"
#include "app/Hooks.h"
#include "app/Popups.h"
#include "foundation/FoundationSetup.h"

namespace {

void AtRegistration() {
    FoundationAtRegistration();
    SetHooks();
    RegisterPopups();
    RegisterGameScenes();
}

void BeforeFirstScene() {
    FoundationBeforeFirstScene();
}

void AfterFirstScene() {
    FoundationAfterFirstScene();
}

} // namespace

engine::Program GameProgram() {
    return {.firstScene = SplashSceneName,
            .atRegistration = AtRegistration,
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}
