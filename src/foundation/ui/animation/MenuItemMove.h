#pragma once

#include "engine/values/Vec2.h"
#include "foundation/ui/animation/TweenedMenuItem.h"

namespace ZORTool::UIAnimation {

// Slides its object between two anchored positions, in game time and a frame late at the least.
class MenuItemMove final : public TweenedMenuItem {
public:
    engine::Vec2 showPos;
    engine::Vec2 hidePos;
    engine::Ease easeShow = engine::Ease::Linear;
    engine::Ease easeHide = engine::Ease::Linear;

    void SetThisAsShow() override;
    void SetThisAsHide() override;

private:
    void SetLook(Look look) override;
    engine::Tween TweenTo(Look look, float seconds) override;
    engine::Task WaitForDelay(float seconds) override;
};

} // namespace ZORTool::UIAnimation
