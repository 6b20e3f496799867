#pragma once

#include "engine/scene/Component.h"
#include "foundation/ui/PopupId.h"

#include <any>

namespace engine {
class Button;
}

namespace ZORTool::UIAnimation {
class MenuAnimationControl;
}

namespace ZORTool::UI {

// Base of every screen, on the root of its template: how it is shown and hidden, and its close
// button. An opener goes: UIManager::GetPopup, perhaps SetData and a callback, then Show.
class BasePopup : public engine::Component {
public:
    // Optional. It works only while the popup is presented.
    engine::Ref<engine::Button> closeButton;

    // The popup manager calls this once, on the new and inactive popup.
    virtual void Init(PopupId id);

    // Does nothing when already presented. The delay is in real time.
    virtual void Show(bool isDoAnimation = true, float delay = 0.0f);
    // Does nothing when the object is inactive, which it is once the hide has ended.
    virtual void Hide(bool isDoAnimation = true, float delay = 0.0f);
    // Forgets the callbacks and hides at once. The popup can be shown again.
    virtual void SelfDestroy();
    // Concerns only the close button.
    virtual void SetInteractable(bool allow);

    PopupId Id() const { return _id; }
    // On screen, also while it is animating out.
    bool IsShowing() const;
    // From the start of Show to the start of Hide.
    bool IsPresented() const { return isShowed; }
    bool IsHiding() const;
    // Presented, and its show has run its course. A popup that comes in its own way says when.
    virtual bool HasFinishedShowing() const;
    UIAnimation::MenuAnimationControl* ThisMenuAnimationControl() const;

    BasePopup& SetData(std::any payload);
    // Each replaces the callback before it, and stays after it has run.
    BasePopup& SetOnStartShow(engine::Callback<> callback);
    BasePopup& SetOnCompleteShow(engine::Callback<> callback);
    BasePopup& SetOnStartHide(engine::Callback<> callback);
    BasePopup& SetOnCompleteHide(engine::Callback<> callback);

protected:
    // An animated show starts one frame after Show. All four run while the object is active.
    virtual void OnShowStarted();
    virtual void OnShowCompleted();
    virtual void OnHideStarted();
    virtual void OnHideCompleted();

    // Called by Show, before the object is activated, and by Hide.
    virtual void AddListener();
    virtual void RemoveListener();
    virtual void OnClickCloseListenerMethod();

    // For a screen that goes on after a hide without animation, and deactivates itself later.
    virtual bool StaysActiveAfterImmediateHide() const { return false; }

    // Null unless the opener handed in exactly that type.
    template <class T>
    const T* DataAs() const {
        return std::any_cast<T>(&data);
    }

    engine::Callback<> onStartShowAction;
    engine::Callback<> onCompleteShowAction;
    engine::Callback<> onStartHideAction;
    engine::Callback<> onCompleteHideAction;
    std::any data;
    bool isShowed = false;

private:
    void HideAtOnce();

    PopupId _id = PopupId::None;
    mutable engine::Ref<UIAnimation::MenuAnimationControl> _menuAnimationControl;
};

} // namespace ZORTool::UI

using ZORTool::UI::BasePopup;
