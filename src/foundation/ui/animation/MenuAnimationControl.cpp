#include "foundation/ui/animation/MenuAnimationControl.h"

#include "engine/scene/Object.h"
#include "foundation/tools/Helpers.h"

#include <algorithm>

namespace ZORTool::UIAnimation {

using engine::Callback;

void MenuAnimationControl::StartShow(float delay, Callback<> onShowStarted,
                                     Callback<> onShowCompleted) {
    StartTask(RunShow(delay, std::move(onShowStarted), std::move(onShowCompleted)));
}

void MenuAnimationControl::StartHide(float delay, Callback<> onHideStarted,
                                     Callback<> onHideCompleted) {
    // Not a task of this object, which the hide itself switches off before the last hook is due.
    engine::StartDetached(RunHide(delay, std::move(onHideStarted), std::move(onHideCompleted)));
}

void MenuAnimationControl::ShowAtOnce() {
    ++_showCount;
    ThisMenuItemState = MenuItemState::Showed;
    for (MenuItem* item : Items()) {
        item->CancelHide();
        item->Owner().SetActive(true);
        item->PreviewShow();
    }
}

float MenuAnimationControl::GetLongestAnimationTime(bool isShowTime) const {
    float longest = 0.0f;
    for (const MenuItem* item : Items()) {
        if (!isShowTime) {
            longest = std::max(longest, item->DelayHide + item->TimeHide);
        } else if (!item->ShowsAtOnce()) {
            longest = std::max(longest, item->DelayShow + item->TimeShow);
        }
    }
    return longest;
}

void MenuAnimationControl::GetAllMenuItem() {
    const std::vector<MenuItem*> items = Helpers::GetAllChildsComponent<MenuItem>(Owner());
    menuItems.assign(items.begin(), items.end());
}

void MenuAnimationControl::SetIsShow(bool isShow) {
    _isShow = isShow;
    for (const MenuItem* item : Items()) {
        item->Owner().SetActive(isShow);
    }
}

void MenuAnimationControl::PretendShow() {
    PrepareItems();
    ShowItems();
}

void MenuAnimationControl::PretendHide() {
    for (MenuItem* item : Items()) {
        item->StartHide();
    }
}

void MenuAnimationControl::OnCreated() {
    if (menuItems.empty()) {
        GetAllMenuItem();
    }
}

engine::Task MenuAnimationControl::RunShow(float delay, Callback<> onStarted,
                                           Callback<> onCompleted) {
    ++_showCount;
    ThisMenuItemState = MenuItemState::Showing;
    PrepareItems();
    co_await engine::NextFrame();
    onStarted();
    if (delay > 0.0f) {
        co_await engine::RealSeconds(delay);
    }
    // A hide that has begun meanwhile would be called off, and leave a popup that nothing closes.
    if (ThisMenuItemState != MenuItemState::Hiding) {
        ShowItems();
    }
    co_await engine::RealSeconds(GetLongestAnimationTime(true));
    const MenuItemState before = ThisMenuItemState;
    onCompleted();
    // A hide that the hook began is the later sequence.
    if (ThisMenuItemState == before) {
        ThisMenuItemState = MenuItemState::Showed;
    }
}

engine::Task MenuAnimationControl::RunHide(float delay, Callback<> onStarted,
                                           Callback<> onCompleted) {
    const int showCount = _showCount;
    ThisMenuItemState = MenuItemState::Hiding;
    onStarted();
    if (delay > 0.0f) {
        co_await engine::RealSeconds(delay);
    }
    if (showCount == _showCount) {
        PretendHide();
    }
    co_await engine::RealSeconds(GetLongestAnimationTime(false));
    onCompleted();
    if (showCount == _showCount) {
        ThisMenuItemState = MenuItemState::Hidden;
    }
}

void MenuAnimationControl::PrepareItems() const {
    for (MenuItem* item : Items()) {
        item->PrepareShow();
    }
}

void MenuAnimationControl::ShowItems() const {
    for (MenuItem* item : Items()) {
        // A hook may have switched the whole popup off, and that stands.
        if (!item->ShowsAtOnce() && Owner().IsActiveInTree()) {
            item->Owner().SetActive(true);
            item->StartShow();
        }
    }
}

std::vector<MenuItem*> MenuAnimationControl::Items() const {
    std::vector<MenuItem*> items;
    for (const engine::Ref<MenuItem>& item : menuItems) {
        if (item) {
            items.push_back(item.Get());
        }
    }
    return items;
}

} // namespace ZORTool::UIAnimation
