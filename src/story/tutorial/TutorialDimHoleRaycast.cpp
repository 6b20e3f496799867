/*
 * Turns the target's bounds into fractions of the overlay's rectangle and writes them to the
 * image's material in each late frame. AcceptsHit reads the same values back, so pointers pass
 * where the material has its hole. The material is all that the two share, and a hit is judged by
 * the last hole written.
 */
#include "story/tutorial/TutorialDimHoleRaycast.h"

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

using engine::Rect;
using engine::Vec2;

namespace {

constexpr char HoleCenter[] = "_HoleCenter";
constexpr char HoleSize[] = "_HoleSize";
constexpr char HoleSoftness[] = "_HoleSoftness";
constexpr float SmallestHalfSize = 0.0001f;

// Negative inside the hole.
float DistanceFromHole(Vec2 point, const engine::Material& material) {
    const engine::Vec4 centre = material.GetVector(HoleCenter);
    const engine::Vec4 halfSize = material.GetVector(HoleSize);
    const float dx = std::abs(point.x - centre[0]) - std::max(halfSize[0], SmallestHalfSize);
    const float dy = std::abs(point.y - centre[1]) - std::max(halfSize[1], SmallestHalfSize);
    return std::min(std::max(dx, dy), 0.0f) + std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
}

} // namespace

bool TutorialDimHoleRaycast::AcceptsHit(Vec2 screenPoint) {
    const Rect bounds = Overlay().LocalRect();
    const Vec2 point = ScreenToLocal(Overlay(), screenPoint);
    if (!bounds.Contains(point)) {
        return false;
    }
    const engine::Material* material = FindMaterial();
    // The soft edge counts as part of the hole. Without a material the whole overlay takes hits.
    return !material || DistanceFromHole((point - bounds.min) / bounds.Size(), *material) >
                            material->GetFloat(HoleSoftness);
}

void TutorialDimHoleRaycast::OnLateFrame() {
    engine::Material* material = FindMaterial();
    const Rect bounds = Overlay().LocalRect();
    // An empty overlay would lead to a division by zero below.
    if (!holeTarget || !material || bounds.IsEmpty()) {
        return;
    }
    const Rect target = holeTarget->GetTransform().WorldBounds();
    const Rect hole = Overlay().LocalToWorld().Inverse().MapBounds(target).Expanded(holePadding);
    const Vec2 centre = (hole.Centre() - bounds.min) / bounds.Size();
    const Vec2 halfSize = hole.Size() / bounds.Size() * 0.5f;
    material->SetVector(HoleCenter, {centre.x, centre.y, 0.0f, 0.0f});
    material->SetVector(HoleSize, {halfSize.x, halfSize.y, 0.0f, 0.0f});
    material->SetFloat(HoleSoftness, holeSoftness);
}

const engine::Transform& TutorialDimHoleRaycast::Overlay() const {
    return overlayRect ? overlayRect->GetTransform() : GetTransform();
}

engine::Material* TutorialDimHoleRaycast::FindMaterial() const {
    const auto* image = Owner().Get<engine::Image>();
    return image ? image->GetMaterial().get() : nullptr;
}
