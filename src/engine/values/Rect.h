/*
 * Describes a rectangle by two corners and derives the rest from them on demand. Nothing orders
 * the corners, so a result may be inverted, which counts as empty.
 */
#pragma once

#include "engine/values/Vec2.h"

#include <algorithm>

namespace engine {

// An upright rectangle, from its bottom left corner to its top right.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Centre() const { return PointAt({0.5f, 0.5f}); }
    constexpr Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    constexpr bool Contains(Vec2 point) const {
        // The upper edges are left out, so a point on the border of two adjoining rectangles
        // belongs to just one.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    // Rectangles that lie apart give crossed corners: 0..1 and 2..3 give 2..1, which `IsEmpty`
    // reports.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    constexpr Rect Including(Vec2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }

    // Rectangles that merely touch do not overlap, as their intersection has no width or height.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // The margin goes on both sides, so a margin of 1 widens by 2.
    constexpr Rect Expanded(Vec2 margin) const { return {min - margin, max + margin}; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
