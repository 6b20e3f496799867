#pragma once

#include "engine/render/Keyframes.h"
#include "engine/values/Fields.h"
#include "engine/values/Vec2.h"

namespace engine {

// Where something is, how it is turned (degrees, anticlockwise), how large and how opaque.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

// How a pose changes over time. Position and rotation are added to the rest pose and the scales
// multiply it; alpha replaces it. Whatever has no keys stays at rest.
struct Motion {
    Pose Apply(const Pose& rest, float time) const;

    Keyframes x{};
    Keyframes y{};
    Keyframes rotation{};
    Keyframes scale{};
    Keyframes scaleX{};
    Keyframes scaleY{};
    Keyframes alpha{};
    ENGINE_FIELDS(x, y, rotation, scale, scaleX, scaleY, alpha)
};

} // namespace engine
