#pragma once

#include "engine/tween/Tween.h"
#include "foundation/ui/animation/MenuItem.h"

namespace ZORTool::UIAnimation {

// An element that tweens between a hidden and a shown look, and switches its object off once it
// is hidden.
class TweenedMenuItem : public MenuItem {
public:
    // Activates the object first.
    void StartShow() override;
    void CancelHide() override;
    void PrepareShow() override;
    void PreviewShow() override;
    void PreviewHide() override;

protected:
    enum class Look { Hidden, Shown };

    virtual void SetLook(Look look) = 0;
    // An empty handle when there is nothing to animate, which ends the show or hide at once.
    virtual engine::Tween TweenTo(Look look, float seconds) = 0;
    // In real time, unless overridden.
    virtual engine::Task WaitForDelay(float seconds);

private:
    engine::Task IEStartShow() override;
    engine::Task IEStartHide() override;
    void KillTweens() const;
    void CompleteShow();
    void CompleteHide();

    engine::Tween _showTween;
    engine::Tween _hideTween;
};

} // namespace ZORTool::UIAnimation
