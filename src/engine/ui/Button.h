#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Image;

// Clicks when a pointer goes down and comes up on it.
class Button final : public Control {
public:
    Event<> onClick;

    // The picture that stands for the button, for code that changes its sprite or colour.
    Ref<Image> image;

    // As if the player had clicked: nothing happens unless it can be pressed.
    void Click();

private:
    void OnPointerClick(const Pointer&) override { Click(); }
};

} // namespace engine
