/*
 * Samples the jump's curves at a given time, giving an offset and a scale to the caller and
 * writing the material's values directly.
 */
#include "ui/screens/closet/ClosetPreviewUpgradeData.h"

#include "engine/render/Material.h"

engine::Vec2 ClosetPreviewUpgradeData::Position(float time) const {
    return {positionX.At(time, 0.0f), positionY.At(time, 0.0f)};
}

engine::Vec2 ClosetPreviewUpgradeData::Scale(float time) const {
    return {scaleX.At(time, 1.0f), scaleY.At(time, 1.0f)};
}

void ClosetPreviewUpgradeData::ApplyMaterial(engine::Material& material, float time) const {
    for (const MaterialCurve& entry : materialCurves) {
        if (!material.HasProperty(entry.property)) {
            continue;
        }
        const float value = entry.curve.At(time, 0.0f);
        // The whole vector is read back first, so that writing one channel keeps the other three.
        // Channel 3 changes only alpha, -1 writes a plain number, and 4 is skipped.
        engine::Vec4 channels = material.GetVector(entry.property);
        if (entry.colorChannel < 0) {
            material.SetFloat(entry.property, value);
        } else if (entry.colorChannel < std::ssize(channels)) {
            channels[entry.colorChannel] = value;
            material.SetVector(entry.property, channels);
        }
    }
}
