#pragma once

#include "engine/assets/Sprite.h"

#include <string_view>

// The catalog's pictures, with a warning for each that is missing. A chapter plays without them.
class StoryVisualResolver final {
public:
    static engine::Sprite GetPortrait(int characterId, std::string_view emotion);
    static engine::Sprite GetBackground(std::string_view backgroundId);
};
