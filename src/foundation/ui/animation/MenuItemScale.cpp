/*
 * Scales the object between two stored sizes, leaving order, delays and state to the base class.
 */
#include "foundation/ui/animation/MenuItemScale.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace ZORTool::UIAnimation {

void MenuItemScale::SetThisAsShow() {
    showScale = GetTransform().Scale();
}

void MenuItemScale::SetThisAsHide() {
    hideScale = GetTransform().Scale();
}

void MenuItemScale::SetLook(Look look) {
    GetTransform().SetScale(look == Look::Shown ? showScale : hideScale);
}

engine::Tween MenuItemScale::TweenTo(Look look, float seconds) {
    const bool isShow = look == Look::Shown;
    // Only the target is given, so a hide that overtakes a show shrinks from the scale reached so
    // far.
    return engine::TweenScale(Owner(), isShow ? showScale : hideScale, seconds)
        .Eased(isShow ? easeShow : easeHide)
        .InRealTime();
}

} // namespace ZORTool::UIAnimation
