#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// Writes the game's version into the text on its object.
class VersionText final : public engine::Component {
private:
    void OnCreated() override;
    void OnEnabled() override;

    engine::Ref<engine::Text> _target;
};
