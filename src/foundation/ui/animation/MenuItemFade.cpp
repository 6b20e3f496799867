/*
 * Fades an image's alpha between two stored values; without an image, captures and looks change
 * nothing and the tween is empty.
 */
#include "foundation/ui/animation/MenuItemFade.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace ZORTool::UIAnimation {

void MenuItemFade::SetThisAsShow() {
    Capture(showAlpha);
}

void MenuItemFade::SetThisAsHide() {
    Capture(hideAlpha);
}

void MenuItemFade::PrepareShow() {
    CancelHide();
    Owner().SetActive(true);
    // This also kills running tweens and marks the state Showed, so the backdrop needs no show
    // task.
    PreviewShow();
}

void MenuItemFade::SetLook(Look look) {
    if (auto* image = Owner().Get<engine::Image>()) {
        image->SetAlpha(look == Look::Shown ? showAlpha : hideAlpha);
    }
}

engine::Tween MenuItemFade::TweenTo(Look look, float seconds) {
    auto* image = Owner().Get<engine::Image>();
    if (!image) {
        // The base class finds this handle not running and completes at once, so a hide still
        // switches the object off.
        return {};
    }
    const bool isShow = look == Look::Shown;
    return engine::TweenAlpha(*image, isShow ? showAlpha : hideAlpha, seconds)
        .Eased(isShow ? easeShow : easeHide)
        .InRealTime();
}

void MenuItemFade::Capture(float& alpha) const {
    if (const auto* image = Owner().Get<engine::Image>()) {
        alpha = image->Alpha();
    }
}

} // namespace ZORTool::UIAnimation
