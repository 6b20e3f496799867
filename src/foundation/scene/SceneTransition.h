#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Color.h"

#include <string>

// How one scene gives way to the next: the screen fades to a colour, and back.
class SceneTransition final : public engine::Component {
public:
    // Of both fades together, in real time.
    float duration = 1.0f;
    engine::Color color = engine::Color::Black();

    // The scene replaces all others. Nothing can be pressed meanwhile.
    static void LoadLevel(std::string sceneName, float duration, engine::Color color);
};
