#pragma once

#include "story/tutorial/TypeUpgradeTutorial.h"

namespace engine {
class Object;
}

// What the tutorial overlay knows about the screens that it points into.
class TutorialTargets final {
public:
    TutorialTargets() = delete;

    // Lists reuse their rows, so an object that was right for a step may have ceased to be.
    static bool IsValidFor(TypeUpgradeTutorial step, const engine::Object& target);
    // Its middle has not scrolled out of its list.
    static bool IsVisible(const engine::Object& target);

    // The screen that the step is about is in front.
    static bool IsSoftHandContextAllowed(TypeUpgradeTutorial step);
    static bool CanActivateHomeTutorial();
    // The main screen is showing, and no other screen is, the overlay apart.
    static bool IsMainScreenAlone();

    static void UnlockShopScrolling();
};
