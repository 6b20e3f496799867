#pragma once

namespace engine {
class Object;
}

// The first tutorial, on a canvas of its own above the popups.
void AddTutorial(engine::Object& sceneRoot);

// The template of the overlay that shows the later hints.
void BuildTutorialPopup(engine::Object& root);
