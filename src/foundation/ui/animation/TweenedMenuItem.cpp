/*
 * Runs a show or hide as a task that waits, starts a tween and lets the tween's end set the final
 * state. Subclasses supply the looks and the tweens. Calling off a hide takes both the waiting
 * task and the running tween, since either could still lead to the object being switched off.
 */
#include "foundation/ui/animation/TweenedMenuItem.h"

#include "engine/scene/Object.h"

namespace ZORTool::UIAnimation {

void TweenedMenuItem::StartShow() {
    // The base class starts no task on an inactive object, so this must come first.
    Owner().SetActive(true);
    MenuItem::StartShow();
}

void TweenedMenuItem::CancelHide() {
    MenuItem::CancelHide();
    _hideTween.Kill();
}

void TweenedMenuItem::PrepareShow() {
    CancelHide();
    KillTweens();
    SetLook(Look::Hidden);
}

void TweenedMenuItem::PreviewShow() {
    KillTweens();
    SetLook(Look::Shown);
    ThisMenuItemState = MenuItemState::Showed;
}

void TweenedMenuItem::PreviewHide() {
    KillTweens();
    SetLook(Look::Hidden);
    ThisMenuItemState = MenuItemState::Hidden;
}

engine::Task TweenedMenuItem::WaitForDelay(float seconds) {
    if (seconds > 0.0f) {
        co_await engine::RealSeconds(seconds);
    }
}

engine::Task TweenedMenuItem::IEStartShow() {
    ThisMenuItemState = MenuItemState::Showing;
    KillTweens();
    SetLook(Look::Hidden);
    co_await WaitForDelay(DelayShow);
    // No handle stops a show task, so another one may have started its tween during the wait.
    _showTween.Kill();
    _showTween = TweenTo(Look::Shown, TimeShow).Then({this, &TweenedMenuItem::CompleteShow});
    // With an empty handle no tween will call back, so the show is completed here.
    if (!_showTween.IsRunning()) {
        CompleteShow();
    }
}

engine::Task TweenedMenuItem::IEStartHide() {
    ThisMenuItemState = MenuItemState::Hiding;
    KillTweens();
    co_await WaitForDelay(DelayHide);
    _hideTween = TweenTo(Look::Hidden, TimeHide).Then({this, &TweenedMenuItem::CompleteHide});
    if (!_hideTween.IsRunning()) {
        CompleteHide();
    }
}

void TweenedMenuItem::KillTweens() const {
    _showTween.Kill();
    _hideTween.Kill();
}

void TweenedMenuItem::CompleteShow() {
    ThisMenuItemState = MenuItemState::Showed;
}

void TweenedMenuItem::CompleteHide() {
    ThisMenuItemState = MenuItemState::Hidden;
    Owner().SetActive(false);
}

} // namespace ZORTool::UIAnimation
