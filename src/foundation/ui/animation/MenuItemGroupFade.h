#pragma once

#include "foundation/ui/animation/TweenedMenuItem.h"

namespace engine {
class CanvasGroup;
}

namespace ZORTool::UIAnimation {

// Fades its whole branch through the canvas group on its object, in real time. It adds the group
// if there is none.
class MenuItemGroupFade final : public TweenedMenuItem {
public:
    float showAlpha = 1.0f;
    float hideAlpha = 0.0f;
    engine::Ease easeShow = engine::Ease::Linear;
    engine::Ease easeHide = engine::Ease::Linear;

    void SetThisAsShow() override;
    void SetThisAsHide() override;

private:
    void SetLook(Look look) override;
    engine::Tween TweenTo(Look look, float seconds) override;
    engine::CanvasGroup& Group() const;
};

} // namespace ZORTool::UIAnimation
