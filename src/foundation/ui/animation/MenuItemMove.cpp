/*
 * Slides the object between two stored positions, while the base class decides when each look or
 * tween applies.
 */
#include "foundation/ui/animation/MenuItemMove.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace ZORTool::UIAnimation {

void MenuItemMove::SetThisAsShow() {
    showPos = GetTransform().Position();
}

void MenuItemMove::SetThisAsHide() {
    hidePos = GetTransform().Position();
}

void MenuItemMove::SetLook(Look look) {
    GetTransform().SetPosition(look == Look::Shown ? showPos : hidePos);
}

engine::Tween MenuItemMove::TweenTo(Look look, float seconds) {
    const bool isShow = look == Look::Shown;
    // Left in game time to match WaitForDelay below.
    return engine::TweenPosition(Owner(), isShow ? showPos : hidePos, seconds)
        .Eased(isShow ? easeShow : easeHide);
}

engine::Task MenuItemMove::WaitForDelay(float seconds) {
    // Awaited even for a delay of 0, where the base class would go straight on.
    co_await engine::Seconds(seconds);
}

} // namespace ZORTool::UIAnimation
