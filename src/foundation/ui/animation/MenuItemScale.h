#pragma once

#include "engine/values/Vec2.h"
#include "foundation/ui/animation/TweenedMenuItem.h"

namespace ZORTool::UIAnimation {

// Scales its object in and out, in real time. Curve::From gives the curve of a named ease.
class MenuItemScale final : public TweenedMenuItem {
public:
    engine::Vec2 showScale{1.0f, 1.0f};
    engine::Vec2 hideScale{0.0f, 0.0f};
    engine::Curve easeShow = engine::Curve::Linear();
    engine::Curve easeHide = engine::Curve::Linear();

    void SetThisAsShow() override;
    void SetThisAsHide() override;

private:
    void SetLook(Look look) override;
    engine::Tween TweenTo(Look look, float seconds) override;
};

} // namespace ZORTool::UIAnimation
