#include "app/Game.h"

#include "app/GameScenes.h"
#include "app/Hooks.h"
#include "app/Popups.h"
#include "app/SdkStartUp.h"
#include "core/closet/ClosetService.h"
#include "data/DataServices.h"
#include "foundation/FoundationSetup.h"
#include "services/notifications/NotificationManager.h"

namespace {

void AtRegistration() {
    SdkAtRegistration();
    FoundationAtRegistration();
    DataAtRegistration();
    ClosetService::ResetStatics();
    SetHooks();
    RegisterPopups();
    RegisterGameScenes();
}

void BeforeFirstScene() {
    SdkBeforeFirstScene();
    FoundationBeforeFirstScene();
    NotificationManager::Bootstrap();
}

void AfterFirstScene() {
    SdkAfterFirstScene();
    FoundationAfterFirstScene();
}

} // namespace

engine::Program GameProgram() {
    return {.firstScene = SplashSceneName,
            .atRegistration = AtRegistration,
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}
