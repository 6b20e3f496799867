/*
 * Reads, sets and tweens the alpha of a canvas group, fetched through Group() each time, so no
 * caller has to handle a missing one.
 */
#include "foundation/ui/animation/MenuItemGroupFade.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace ZORTool::UIAnimation {

void MenuItemGroupFade::SetThisAsShow() {
    // On an object without a group, this adds one and stores the new group's alpha.
    showAlpha = Group().Alpha();
}

void MenuItemGroupFade::SetThisAsHide() {
    hideAlpha = Group().Alpha();
}

void MenuItemGroupFade::SetLook(Look look) {
    Group().SetAlpha(look == Look::Shown ? showAlpha : hideAlpha);
}

engine::Tween MenuItemGroupFade::TweenTo(Look look, float seconds) {
    const bool isShow = look == Look::Shown;
    return engine::TweenAlpha(Group(), isShow ? showAlpha : hideAlpha, seconds)
        .Eased(isShow ? easeShow : easeHide)
        .InRealTime();
}

engine::CanvasGroup& MenuItemGroupFade::Group() const {
    // Const covers only this element: the owner may still gain a component here.
    return Owner().GetOrAdd<engine::CanvasGroup>();
}

} // namespace ZORTool::UIAnimation
