#pragma once

#include "engine/values/Vec2.h"

namespace engine {

// Space kept free inside the edges of a rectangle.
struct Margins {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    static constexpr Margins Symmetric(float x, float y) { return {x, y, x, y}; }

    constexpr Vec2 Total() const { return {left + right, bottom + top}; }
    constexpr bool operator==(const Margins&) const = default;
};

} // namespace engine
