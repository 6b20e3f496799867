/*
 * Starts an element's show and hide as tasks, and keeps a handle to the hide alone, so only a hide
 * can be stopped.
 */
#include "foundation/ui/animation/MenuItem.h"

#include "engine/scene/Object.h"

namespace ZORTool::UIAnimation {

bool MenuItem::IsShow() const {
    return ThisMenuItemState == MenuItemState::Showing ||
           ThisMenuItemState == MenuItemState::Showed;
}

void MenuItem::StartShow() {
    CancelHide();
    if (Owner().IsActiveInTree()) {
        StartTask(IEStartShow());
    }
}

void MenuItem::StartHide() {
    if (Owner().IsActiveInTree()) {
        // A second hide replaces the first, so its delay starts afresh.
        _hiding.Stop();
        _hiding = StartTask(IEStartHide());
    }
}

void MenuItem::CancelHide() {
    _hiding.Stop();
}

} // namespace ZORTool::UIAnimation
