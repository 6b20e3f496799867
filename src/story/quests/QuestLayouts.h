#pragma once

namespace engine {
class Object;
}

// The quest service with its icons, for the gameplay scene.
void AddQuestService(engine::Object& sceneRoot);

// The template of the quest list.
void BuildTaskPopup(engine::Object& root);
