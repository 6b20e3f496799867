/*
 * Provides a pair of floats with component-by-component arithmetic, where the compound operators
 * reuse the binary ones.
 */
#pragma once

#include <cmath>

namespace engine {

// A point, offset or size in the plane. Y is up everywhere in the engine.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    // hypot avoids overflow in the intermediate squares; (3, 4) gives 5.
    float Length() const { return std::hypot(x, y); }

    // Exact float comparison without a tolerance, so results reached by different roundings can
    // differ.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Scales each axis by its own factor and is no dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

} // namespace engine
