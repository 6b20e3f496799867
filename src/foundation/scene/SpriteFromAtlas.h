#pragma once

#include "engine/scene/Component.h"

#include <string>

// Gives the image on its object a sprite by its name within an atlas.
class SpriteFromAtlas final : public engine::Component {
public:
    // What the addresses of the atlas's sprites start with, such as "ui".
    std::string _atlas;
    std::string _spriteName;

    // For atlases whose sprites are numbered.
    void SetSprite(int index) { Show(std::to_string(index)); }

private:
    void OnFirstFrame() override { Show(_spriteName); }
    void Show(const std::string& name);
};
