#pragma once

#include "engine/scene/Object.h"
#include "engine/values/Decimal.h"
#include "engine/values/EnumNames.h"
#include "engine/values/Random.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class ObjectPool;
} // namespace engine

namespace ZORTool::Utilities {

struct Plane;
struct Ray;
struct RayHit;
struct Vec3;

// The toolkit's small operations: texts for timers, random picks, and work on an object's children.
class Helpers final {
public:
    // "02:05". The first drops a fraction of a second; a countdown rounds it up and stops at 0.
    static std::string FormatTime(float seconds);
    static std::string FormatCountdown(float seconds);
    // In words from one minute on, as in "1 min 30 s".
    static std::string FormatTimeString(float seconds);

    // An index whose weight is not 0, if there is one; else the last, or -1 for no weights.
    static int RandomByWeight(std::span<const float> weights);
    // The same for a given share of the total weight, from 0 to 1.
    static int IndexByWeight(std::span<const float> weights, float share);
    // Throws std::logic_error for an empty set.
    template <class Set>
    static auto GetRandomElement(const Set& set);
    // The numbers of the two bounds are taken as positions in GetAllEnum; the upper is left out.
    template <engine::NamedEnum T>
    static T GetRandomEnum(T min, T max);
    // In ascending order.
    template <engine::NamedEnum T>
    static std::vector<T> GetAllEnum();
    static void Shuffle(auto& list) { engine::Random::Shuffle(list); }

    // The first T of each object of the branch, inactive ones included, parents before children.
    template <class T>
    static std::vector<T*> GetAllChildsComponent(const engine::Object& parent);
    // At the end of the frame.
    static void DestroyAllChilds(engine::Object& parent);
    // The children are gone from the parent, and inactive, when this returns.
    static void DestroyImmediateAllChilds(engine::Object& parent);
    static void RecycleAllChilds(engine::Object& parent, engine::ObjectPool& pool);

    // Width over height. A long screen is narrower than the reference.
    static constexpr float ReferenceAspect = 9.0f / 16.0f;
    static float ScreenAspect();
    static bool IsLongScreen();
    // Where the main camera shows a point of the world, in the canvas's own space.
    static engine::Vec2 WorldToLocalPointInRectangle(engine::Vec2 worldPosition,
                                                     const engine::Canvas& canvas);
    static engine::Vec2 PerpendicularVector(engine::Vec2 direction, engine::Vec2 point);

    // See Picking.h. Without a hit the point is zero. Of several colliders, the nearest is hit.
    static bool GetMousePostionOnPlane(const Ray& ray, const Plane& plane, Vec3& hitPoint);
    static bool GetMousePostionOnCollider(const Ray& ray, unsigned layerMask, Vec3& hitPoint);
    static RayHit GetMousePostionOnCollider(const Ray& ray, unsigned layerMask);
    // The collider under the mouse.
    static RayHit PhysicRaycast2D(const engine::Camera& camera);

    // The lower bound wins when the two cross.
    static engine::Decimal DecimalClamp(engine::Decimal value, engine::Decimal min,
                                        engine::Decimal max);
    // Takes a comma or a point. Any other text is logged and gives 0.
    static float ParseFloatWithPoint(std::string_view text);
    static int Fibonacci(int n);

    // A text file among the resources, by its path without ".txt". Throws when it is missing.
    static std::string LoadFileToString(std::string_view path);
    // For tools: writes under "Assets/Resources/" in the working folder.
    static void SaveStringToFile(std::string_view path, std::string_view text);
};

template <class Set>
auto Helpers::GetRandomElement(const Set& set) {
    if (set.empty()) {
        throw std::logic_error("HashSet rỗng.");
    }
    return *std::next(set.begin(), engine::Random::Range(0, static_cast<int>(set.size())));
}

template <engine::NamedEnum T>
T Helpers::GetRandomEnum(T min, T max) {
    return GetAllEnum<T>().at(engine::Random::Range(static_cast<int>(min), static_cast<int>(max)));
}

template <engine::NamedEnum T>
std::vector<T> Helpers::GetAllEnum() {
    std::vector<T> values(engine::EnumValues<T>.begin(), engine::EnumValues<T>.end());
    std::ranges::sort(values);
    return values;
}

template <class T>
std::vector<T*> Helpers::GetAllChildsComponent(const engine::Object& parent) {
    std::vector<T*> found = parent.GetAllInChildren<T>(engine::Search::IncludeInactive);
    std::erase_if(found,
                  [](T* component) { return component->Owner().template Get<T>() != component; });
    return found;
}

} // namespace ZORTool::Utilities

using ZORTool::Utilities::Helpers;
