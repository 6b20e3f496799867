#pragma once

#include "engine/values/Vec2.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// For code that works the same way in either direction.
constexpr float Along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr float Across(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.y : vector.x;
}

constexpr Vec2 Compose(Axis axis, float along, float across) {
    return axis == Axis::Horizontal ? Vec2{along, across} : Vec2{across, along};
}

} // namespace engine
