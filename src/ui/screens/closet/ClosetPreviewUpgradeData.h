#pragma once

#include "engine/render/Keyframes.h"
#include "engine/values/Fields.h"
#include "engine/values/Vec2.h"

#include <string>
#include <vector>

namespace engine {
class Material;
}

// One value of a material over time.
struct MaterialCurve {
    std::string property;
    // Negative for a number; 0 to 3 for the red, green, blue or alpha of a colour.
    int colorChannel = -1;
    engine::Keyframes curve;

    ENGINE_FIELDS(property, colorChannel, curve)
};

// The tuning asset of the jump that the closet's preview makes when an upgrade completes. Times
// are seconds.
struct ClosetPreviewUpgradeData {
    float duration = 1.0f;
    // An offset in the sprite's world units.
    engine::Keyframes positionX;
    engine::Keyframes positionY;
    // Factors.
    engine::Keyframes scaleX;
    engine::Keyframes scaleY;
    std::vector<MaterialCurve> materialCurves;

    engine::Vec2 Position(float time) const;
    engine::Vec2 Scale(float time) const;
    // Skips properties that the material lacks, and channels that no colour has.
    void ApplyMaterial(engine::Material& material, float time) const;

    ENGINE_FIELDS(duration, positionX, positionY, scaleX, scaleY, materialCurves)
};
