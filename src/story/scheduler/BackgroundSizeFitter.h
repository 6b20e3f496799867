#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Vec2.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// Sizes the image on its object to the text inside it, with a margin all round.
class BackgroundSizeFitter : public engine::Component {
public:
    // The margin on each side.
    engine::Vec2 sizeFitter;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Object> rectBackground;
    engine::Ref<engine::Object> rectText;

    // Finds the four parts.
    void Setup();
    virtual void SetSizeFitter();
};
