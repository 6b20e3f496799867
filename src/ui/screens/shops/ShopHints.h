#pragma once

#include "services/tracking/FunnelStep.h"
#include "story/tutorial/TypeUpgradeTutorial.h"

namespace engine {
class Object;
}

// The shops' dealings with the tutorial overlay.
class ShopHints final {
public:
    ShopHints() = delete;

    static TypeUpgradeTutorial CurrentStep();
    static bool IsRoomStepCurrent();
    static bool IsSkillStepCurrent();

    // Reports the funnel step, and begins a soft step with the hand on the button.
    static void PointAt(engine::Object& button, TypeUpgradeTutorial step, FunnelStep funnelStep);
};
