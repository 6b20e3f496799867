#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Rect.h"

// What a pointer's ray can hit; the tests themselves are among the Helpers.
namespace ZORTool::Utilities {

// A point of the world with its depth, which grows away from the camera.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    float Dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    bool operator==(const Vec3&) const = default;
};

struct Ray {
    Vec3 origin;
    // Of length 1.
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Vec3 PointAt(float distance) const {
        return {origin.x + direction.x * distance, origin.y + direction.y * distance,
                origin.z + direction.z * distance};
    }
};

// The points p for which normal.Dot(p) + distance is 0.
struct Plane {
    Vec3 normal{0.0f, 0.0f, -1.0f};
    float distance = 0.0f;
};

// A flat rectangle that faces the camera and moves with its object.
class Collider final : public engine::Component {
public:
    // In the object's own space.
    engine::Rect bounds = engine::Rect::Around({}, {1.0f, 1.0f});
    float depth = 0.0f;
    // Which bit of a layer mask selects it.
    int layer = 0;
};

// Empty, and false, when nothing was hit.
struct RayHit {
    engine::Ref<Collider> collider;
    Vec3 point;
    float distance = 0.0f;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

} // namespace ZORTool::Utilities
