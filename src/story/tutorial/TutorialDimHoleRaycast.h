#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Material;
}

// Keeps the hole in the material of its dimming image over a target, and lets pointers through it.
class TutorialDimHoleRaycast final : public engine::Component, public engine::HitFilter {
public:
    // This component's own object when it is not set.
    engine::Ref<engine::Object> overlayRect;
    engine::Ref<engine::Object> holeTarget;
    engine::Vec2 holePadding;
    // A share of the overlay's size.
    float holeSoftness = 0.02f;

    bool AcceptsHit(engine::Vec2 screenPoint) override;

private:
    void OnLateFrame() override;

    const engine::Transform& Overlay() const;
    engine::Material* FindMaterial() const;
};
