#pragma once

#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class Text;
class TextInput;
class Toggle;
} // namespace engine

namespace kit {

engine::Toggle& Checkbox(Parent parent, std::string name, const Place& place = {});

// The pieces of a sliding switch, drawn as off. The screen's own component moves the knob to the
// local position of one of the two texts, which are empty, and swaps the frame's sprite.
struct SwitchParts {
    engine::Button& button;
    engine::Image& frame;
    engine::Image& knob;
    engine::Text& onText;
    engine::Text& offText;
    engine::Sprite frameOn;
    engine::Sprite frameOff;

    operator Parent() const;
};
SwitchParts Switch(Parent parent, std::string name, const Place& place = {});

// Its arrow is the child "Arrow". The options are named "Item 0", "Item 1" and so on.
engine::Dropdown& Dropdown(Parent parent, std::string name, const Place& place = {});

// The key "" gives no placeholder.
engine::TextInput& TextField(Parent parent, std::string name, const std::string& placeholderKey,
                             const Place& place = {});

} // namespace kit
