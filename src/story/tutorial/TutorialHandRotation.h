#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

// Turns a pointing hand about the middle of the thing that it is on.
class TutorialHandRotation final {
public:
    static constexpr float HomeButtonAngleZ = 110.0f;
    static constexpr char PivotName[] = "HandRotationPivot";

    TutorialHandRotation() = delete;

    // The first call puts a pivot between the hand and its parent. The angle is in degrees.
    static void WrapAndRotate(engine::Ref<engine::Object> hand, float angleZ);
};
