/*
 * Tests a ray against planes and against flat colliders, treating a collider as a bounded piece of
 * a plane. The public calls share one distance calculation, and the collider searches keep the
 * nearest hit. The mouse variant builds a ray straight into the depth and searches with a full
 * layer mask.
 */
#include "foundation/tools/Helpers.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/tools/Picking.h"

namespace ZORTool::Utilities {

namespace {

constexpr float ParallelTolerance = 1e-6f;
constexpr unsigned AllLayers = ~0U;
constexpr float InFrontOfEverything = -1000.0f;

std::optional<float> DistanceTo(const Ray& ray, const Plane& plane) {
    const float approach = ray.direction.Dot(plane.normal);
    // A ray that runs along the plane would make the division below blow up, so it counts as a
    // miss.
    if (std::abs(approach) < ParallelTolerance) {
        return std::nullopt;
    }
    // Solves the plane's equation for the distance along the ray. From z -1000 towards +z, a
    // default normal and a plane distance of 5 give -(1000 + 5) / -1 = 1005, which is the point at
    // z 5.
    const float distance = -(ray.origin.Dot(plane.normal) + plane.distance) / approach;
    // A negative distance lies behind the ray's origin and is no hit.
    return distance >= 0.0f ? std::optional(distance) : std::nullopt;
}

RayHit HitOn(const Ray& ray, Collider& collider) {
    // The default normal points to -z, which makes the plane's distance equal to the depth at
    // which it lies.
    const std::optional<float> distance = DistanceTo(ray, {.distance = collider.depth});
    if (!distance) {
        return {};
    }
    const Vec3 point = ray.PointAt(*distance);
    // The bounds are in the object's own space, so the point has to be brought there first.
    const bool isInside =
        collider.bounds.Contains(collider.GetTransform().ToLocal({point.x, point.y}));
    return isInside ? RayHit{collider, point, *distance} : RayHit();
}

} // namespace

bool Helpers::GetMousePostionOnPlane(const Ray& ray, const Plane& plane, Vec3& hitPoint) {
    const std::optional<float> distance = DistanceTo(ray, plane);
    hitPoint = distance ? ray.PointAt(*distance) : Vec3();
    return distance.has_value();
}

bool Helpers::GetMousePostionOnCollider(const Ray& ray, unsigned layerMask, Vec3& hitPoint) {
    const RayHit hit = GetMousePostionOnCollider(ray, layerMask);
    hitPoint = hit.point;
    return static_cast<bool>(hit);
}

RayHit Helpers::GetMousePostionOnCollider(const Ray& ray, unsigned layerMask) {
    RayHit nearest;
    for (Collider* collider : engine::Scenes::FindAll<Collider>()) {
        // The shift binds tighter than the "and": layer 3 is selected by a mask of 8.
        const bool isSelected = collider->IsLive() && (layerMask >> collider->layer & 1U) != 0;
        const RayHit hit = isSelected ? HitOn(ray, *collider) : RayHit();
        // The strict comparison keeps the first one found when two are equally near.
        if (hit && (!nearest || hit.distance < nearest.distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

RayHit Helpers::PhysicRaycast2D(const engine::Camera& camera) {
    const engine::Vec2 point = camera.ScreenToWorld(engine::Input::MousePosition());
    // The direction is left at its default of +z. Colliders at a depth below -1000 would lie
    // behind this origin and be missed.
    return GetMousePostionOnCollider({.origin = {point.x, point.y, InFrontOfEverything}},
                                     AllLayers);
}

} // namespace ZORTool::Utilities
