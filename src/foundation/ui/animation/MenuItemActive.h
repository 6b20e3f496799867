#pragma once

#include "foundation/ui/animation/MenuItem.h"

namespace ZORTool::UIAnimation {

// Simply switches its object on and off, after its delay in game time and at least a frame.
class MenuItemActive final : public MenuItem {
public:
    void PreviewShow() override;
    void PreviewHide() override;

private:
    engine::Task IEStartShow() override { return Switch(MenuItemState::Showing, DelayShow); }
    engine::Task IEStartHide() override { return Switch(MenuItemState::Hiding, DelayHide); }
    engine::Task Switch(MenuItemState state, float delay);
};

} // namespace ZORTool::UIAnimation
