#include "app/Game.h"

#include "app/GameScenes.h"
#include "app/Hooks.h"
#include "app/Popups.h"
#include "core/closet/ClosetService.h"
#include "foundation/FoundationSetup.h"
#include "sdk/client/TVKCore.h"
#include "sdk/client/TVKInitialization.h"
#include "sdk/revenue/TVKImpressionTracking.h"
#include "services/notifications/NotificationManager.h"

namespace {

void AtRegistration() {
    FoundationAtRegistration();
    ClosetService::ResetStatics();
    SetHooks();
    RegisterPopups();
    RegisterGameScenes();
}

void BeforeFirstScene() {
    tvk::TVKCore::Initialize();
    tvk::TVKInitialization::LoadSettings();
    FoundationBeforeFirstScene();
    NotificationManager::Bootstrap();
}

void AfterFirstScene() {
    tvk::TVKInitialization::OnRuntimeInitialized();
    tvk::TVKImpressionTracking::PluginInfo();
    FoundationAfterFirstScene();
}

} // namespace

engine::Program GameProgram() {
    return {.firstScene = SplashSceneName,
            .atRegistration = AtRegistration,
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}
