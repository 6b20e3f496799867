#include "foundation/ui/animation/MenuItemActive.h"

#include "engine/scene/Object.h"

namespace ZORTool::UIAnimation {

void MenuItemActive::PreviewShow() {
    ThisMenuItemState = MenuItemState::Showed;
    Owner().SetActive(true);
}

void MenuItemActive::PreviewHide() {
    ThisMenuItemState = MenuItemState::Hidden;
    Owner().SetActive(false);
}

engine::Task MenuItemActive::Switch(MenuItemState state, float delay) {
    ThisMenuItemState = state;
    co_await engine::Seconds(delay);
    // A show that a hide has overtaken leaves the switch to that hide, which may yet be called off.
    if (ThisMenuItemState == state) {
        Owner().SetActive(IsShow());
    }
}

} // namespace ZORTool::UIAnimation
