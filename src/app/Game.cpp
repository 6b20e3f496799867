/*
 * Describes the game to the engine as a first scene and three start-up hooks, and gathers the
 * reset of its static state in one place. The hooks pass each phase on to the SDK first and then
 * to the foundation; registration also connects the layers and registers popups and scenes.
 * Everything here works on static state, so the program holds no data of its own.
 */
#include "app/Game.h"

#include "app/GameScenes.h"
#include "app/Hooks.h"
#include "app/Popups.h"
#include "app/SdkStartUp.h"
#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "data/DataServices.h"
#include "foundation/FoundationSetup.h"
#include "services/notifications/NotificationLoging.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationScheduler.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"
#include "story/data/StoryLocaleProvider.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/SubStoryLogicLoader.h"
#include "story/quests/QuestConfigLoader.h"
#include "story/quests/TaskPopup.h"
#include "story/tutorial/HintHands.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/gifts/GiftSlotView.h"
#include "ui/screens/cheats/CheatManager.h"
#include "ui/screens/cheats/CheatZone.h"
#include "ui/screens/offers/RemoveAdsPopup.h"

namespace {

// The reset has to come first. SetHooks adds listeners to IdolController's hype events, and
// ResetGameStatics clears those same events, so the other order would leave the hype hooks
// unconnected.
void AtRegistration() {
    ResetGameStatics();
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

// A class that gains static state needs a line here, or a second run in the same process starts
// with the values of the first. The cleared events matter too: SetHooks adds its hype listeners at
// each registration, so without Clear a second run would raise each hype hook twice.
void ResetGameStatics() {
    SdkAtRegistration();
    FoundationAtRegistration();
    DataAtRegistration();
    ClosetService::ResetStatics();
    IdolController::OnHypeAnimPlay.Clear();
    IdolController::OnHypeAnimStop.Clear();
    GameController::ZoomOutCam.Clear();
    GameController::ZoomInCam.Clear();
    GiftSlotView::ResetStatics();
    RemoveAdsPopup::ResetStatics();
    CheatZone::ResetStatics();
    CheatManager::isCheat = false;
    TutorialPopup::ResetStatics();
    HintHands::ResetStatics();
    StoryLogicLoader::ResetStatics();
    StoryLocaleProvider::ResetStatics();
    SubStoryLogicLoader::ResetStatics();
    QuestConfigLoader::ResetStatics();
    TaskPopup::OnTaskComplete = {};
    NotificationScheduler::ResetStatics();
    NotificationLoging::ResetStatics();
    SessionTrackingService::ResetStatics();
    TrackingManager::ResetStatics();
}

engine::Program GameProgram() {
    return {.firstScene = SplashSceneName,
            .atRegistration = AtRegistration,
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}
