#pragma once

#include "engine/values/Math.h"
#include "engine/values/Rect.h"

#include <array>
#include <limits>
#include <utility>

namespace engine {

// A mapping of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{};

    // Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0.0f) {
            return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
        }
        const float sine = std::sin(Radians(degrees));
        const float cosine = std::cos(Radians(degrees));
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    constexpr Vec2 MapOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 Map(Vec2 point) const { return MapOffset(point) + origin; }

    // The smallest upright rectangle around the mapped one.
    constexpr Rect MapBounds(const Rect& rect) const {
        const Vec2 corner = Map(rect.min);
        return Rect{corner, corner}
            .Including(Map(rect.max))
            .Including(Map({rect.min.x, rect.max.y}))
            .Including(Map({rect.max.x, rect.min.y}));
    }

    // Whether the mapped rectangle and an upright one share any point, edges included. Two convex
    // shapes are apart exactly when some axis square to one of their sides parts them.
    constexpr bool MapOverlaps(const Rect& rect, const Rect& upright) const {
        if (upright.IsEmpty()) {
            return false;
        }
        const std::array<Vec2, 4> mapped = {Map(rect.min), Map({rect.max.x, rect.min.y}),
                                            Map(rect.max), Map({rect.min.x, rect.max.y})};
        const std::array<Vec2, 4> box = {upright.min, Vec2{upright.max.x, upright.min.y},
                                         upright.max, Vec2{upright.min.x, upright.max.y}};
        for (const Vec2 axis :
             {Vec2{1, 0}, Vec2{0, 1}, Vec2{-xAxis.y, xAxis.x}, Vec2{-yAxis.y, yAxis.x}}) {
            if (ArePartedAlong(axis, mapped, box)) {
                return false;
            }
        }
        return true;
    }

    // A mapping that flattens the plane has no inverse; everything then maps to the origin.
    constexpr Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0.0f) {
            return {{}, {}, {}};
        }
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant,
                       Vec2{-yAxis.x, xAxis.x} / determinant};
        inverse.origin = -inverse.MapOffset(origin);
        return inverse;
    }

    // The inner mapping applies first.
    constexpr Affine operator*(const Affine& inner) const {
        return {MapOffset(inner.xAxis), MapOffset(inner.yAxis), Map(inner.origin)};
    }

    constexpr bool operator==(const Affine&) const = default;

private:
    static constexpr bool ArePartedAlong(Vec2 axis, const std::array<Vec2, 4>& one,
                                         const std::array<Vec2, 4>& other) {
        const auto span = [axis](const std::array<Vec2, 4>& points) {
            float low = std::numeric_limits<float>::max();
            float high = std::numeric_limits<float>::lowest();
            for (const Vec2 point : points) {
                const float along = point.x * axis.x + point.y * axis.y;
                low = std::min(low, along);
                high = std::max(high, along);
            }
            return std::pair{low, high};
        };
        const auto [oneLow, oneHigh] = span(one);
        const auto [otherLow, otherHigh] = span(other);
        return oneHigh < otherLow || otherHigh < oneLow;
    }
};

} // namespace engine
