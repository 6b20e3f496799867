#pragma once

#include "foundation/ui/animation/MenuItem.h"

#include <vector>

namespace ZORTool::UIAnimation {

// Runs the animated elements of a popup together, from its root, and waits in real time for the
// longest. An element on the root itself is what makes the popup inactive at the end of a hide.
class MenuAnimationControl final : public engine::Component {
public:
    // Left empty, it is filled with every element of the branch when the popup is created.
    std::vector<engine::Ref<MenuItem>> menuItems;
    MenuItemState ThisMenuItemState = MenuItemState::None;

    // A sequence that is under way still runs its hooks. After a show has begun, though, no
    // earlier hide switches anything off.
    void StartShow(float delay, engine::Callback<> onShowStarted,
                   engine::Callback<> onShowCompleted);
    void StartHide(float delay, engine::Callback<> onHideStarted,
                   engine::Callback<> onHideCompleted);
    // Undoes whatever a hide has done or is doing to the elements.
    void ShowAtOnce();

    float GetLongestAnimationTime(bool isShowTime) const;

    // Aids for laying a popup out.
    void GetAllMenuItem();
    bool IsShow() const { return _isShow; }
    void SetIsShow(bool isShow);
    void PretendShow();
    void PretendHide();

private:
    void OnCreated() override;

    engine::Task RunShow(float delay, engine::Callback<> onStarted, engine::Callback<> onCompleted);
    engine::Task RunHide(float delay, engine::Callback<> onStarted, engine::Callback<> onCompleted);
    void PrepareItems() const;
    void ShowItems() const;
    std::vector<MenuItem*> Items() const;

    // Tells a hide whether a show has begun since.
    int _showCount = 0;
    bool _isShow = false;
};

} // namespace ZORTool::UIAnimation
