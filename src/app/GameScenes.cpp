#include "app/GameScenes.h"

#include "engine/scene/Scenes.h"
#include "foundation/FoundationSetup.h"
#include "services/Services.h"
#include "story/scheduler/StoryManager.h"
#include "ui/screens/cheats/CheatManager.h"

using engine::Object;

namespace {

void BuildSplashScene(Object& root) {
    AddFoundationServices(root);
    AddDebugTools(root);
}

void BuildInterfaceScene(Object& root) {
    AddPopupManager(root);
}

void BuildGameplayScene(Object& root) {
    AddRatingServices(root);
    root.AddChild("StoryManager").Add<StoryManager>();
}

} // namespace

void RegisterGameScenes() {
    engine::Scenes::Register(SplashSceneName, BuildSplashScene);
    engine::Scenes::Register("UIStreamerScene", BuildInterfaceScene);
    engine::Scenes::Register("Gameplay", BuildGameplayScene);
}
