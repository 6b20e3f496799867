#include "app/GameScenes.h"

#include "engine/scene/Scenes.h"

using engine::Object;

namespace {

void BuildSplashScene(Object& /*root*/) {}

void BuildInterfaceScene(Object& /*root*/) {}

void BuildGameplayScene(Object& /*root*/) {}

} // namespace

void RegisterGameScenes() {
    engine::Scenes::Register(SplashSceneName, BuildSplashScene);
    engine::Scenes::Register("UIStreamerScene", BuildInterfaceScene);
    engine::Scenes::Register("Gameplay", BuildGameplayScene);
}
