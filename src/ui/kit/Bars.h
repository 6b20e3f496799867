#pragma once

#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace kit {

struct BarParts {
    engine::Image& track;
    // Starts empty; set its fill amount.
    engine::Image& fill;
    // Across the middle, and empty until code writes it.
    engine::Text& text;

    operator Parent() const;
};

BarParts Bar(Parent parent, std::string name, Tone tone, const Place& place = {});

// The same bar for code that wants a slider from 0 to 1. The player cannot move it.
engine::Slider& Meter(Parent parent, std::string name, Tone tone, const Place& place = {});

// A bar with a knob to drag.
engine::Slider& Slider(Parent parent, std::string name, Tone tone, const Place& place = {});

} // namespace kit
