#pragma once

#include "foundation/ui/animation/TweenedMenuItem.h"

namespace ZORTool::UIAnimation {

// Fades the image on its object, in real time. Under a controller it is the backdrop: there at
// once, and fading only on the way out.
class MenuItemFade final : public TweenedMenuItem {
public:
    float showAlpha = 1.0f;
    float hideAlpha = 0.0f;
    engine::Ease easeShow = engine::Ease::Linear;
    engine::Ease easeHide = engine::Ease::Linear;

    void SetThisAsShow() override;
    void SetThisAsHide() override;
    void PrepareShow() override;
    bool ShowsAtOnce() const override { return true; }

private:
    void SetLook(Look look) override;
    engine::Tween TweenTo(Look look, float seconds) override;
    void Capture(float& alpha) const;
};

} // namespace ZORTool::UIAnimation
