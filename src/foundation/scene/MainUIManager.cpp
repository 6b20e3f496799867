/*
 * Takes the fade's duration and colour from the SceneTransition beside the registered manager.
 * Without a manager or that component it logs an error and starts no load.
 */
#include "foundation/scene/MainUIManager.h"

#include "engine/log/Log.h"
#include "foundation/scene/SceneTransition.h"

void MainUIManager::LoadScene(std::string name) {
    const MainUIManager* manager = Instance();
    const auto* transition = manager ? manager->Owner().Get<SceneTransition>() : nullptr;
    if (!transition) {
        engine::Log::Error("[MainUIManager] No manager with a SceneTransition can load '{}'.",
                           name);
        return;
    }
    SceneTransition::LoadLevel(std::move(name), transition->duration, transition->color);
}
