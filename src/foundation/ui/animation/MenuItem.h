#pragma once

#include "engine/scene/Component.h"

namespace ZORTool::UIAnimation {

enum class MenuItemState { None, Showing, Showed, Hiding, Hidden };

// One animated element of a popup, which knows how to bring itself in and out.
class MenuItem : public engine::Component {
public:
    static constexpr float DefaultSeconds = 0.2f;

    float DelayShow = 0.0f;
    float DelayHide = 0.0f;
    float TimeShow = DefaultSeconds;
    float TimeHide = DefaultSeconds;
    MenuItemState ThisMenuItemState = MenuItemState::None;

    bool IsShow() const;

    // A show calls off a hide that is under way; a hide lets a show run on.
    virtual void StartShow();
    // An inactive element stays as it is.
    virtual void StartHide();
    // Keeps a hide that is under way from switching the object off.
    virtual void CancelHide();

    // Jump to the shown or hidden look.
    virtual void PreviewShow() = 0;
    virtual void PreviewHide() = 0;
    // Take the present look as the shown or hidden one.
    virtual void SetThisAsShow() {}
    virtual void SetThisAsHide() {}

    // For the controller, as its show begins: at least a frame passes before StartShow.
    virtual void PrepareShow() { CancelHide(); }
    // A backdrop is there as soon as the show begins, and nothing waits for it.
    virtual bool ShowsAtOnce() const { return false; }

protected:
    virtual engine::Task IEStartShow() = 0;
    virtual engine::Task IEStartHide() = 0;

private:
    engine::TaskHandle _hiding;
};

} // namespace ZORTool::UIAnimation
