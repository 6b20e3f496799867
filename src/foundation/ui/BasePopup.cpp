#include "foundation/ui/BasePopup.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "foundation/GameHooks.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"
#include "foundation/localization/RuntimeLocalizationBinder.h"
#include "foundation/ui/animation/MenuAnimationControl.h"

namespace ZORTool::UI {

using engine::Callback;
using UIAnimation::MenuAnimationControl;

void BasePopup::Init(PopupId id) {
    _id = id;
    RuntimeLocalizationBinder::BindPopup(this, _id);
}

void BasePopup::Show(bool isDoAnimation, float delay) {
    if (isShowed) {
        return;
    }
    isShowed = true;
    AddListener();
    Owner().SetActive(true);
    RuntimeLocalizationBinder::BindPopup(this, _id);

    MenuAnimationControl* animation = ThisMenuAnimationControl();
    if (animation && isDoAnimation) {
        animation->StartShow(delay, {this, &BasePopup::OnShowStarted},
                             {this, &BasePopup::OnShowCompleted});
        return;
    }
    if (animation) {
        animation->ShowAtOnce();
    }
    OnShowStarted();
    OnShowCompleted();
}

void BasePopup::Hide(bool isDoAnimation, float delay) {
    if (!IsShowing()) {
        return;
    }
    isShowed = false;
    RemoveListener();

    MenuAnimationControl* animation = ThisMenuAnimationControl();
    if (animation && isDoAnimation) {
        animation->StartHide(delay, {this, &BasePopup::OnHideStarted},
                             {this, &BasePopup::OnHideCompleted});
    } else {
        HideAtOnce();
    }
}

void BasePopup::SelfDestroy() {
    onStartShowAction = onCompleteShowAction = onStartHideAction = onCompleteHideAction = nullptr;
    Hide(false, 0.0f);
}

void BasePopup::SetInteractable(bool allow) {
    if (closeButton) {
        closeButton->SetInteractable(allow);
    }
}

bool BasePopup::IsShowing() const {
    return Owner().IsActiveSelf();
}

bool BasePopup::HasFinishedShowing() const {
    const MenuAnimationControl* animation = ThisMenuAnimationControl();
    return isShowed &&
           (!animation || animation->ThisMenuItemState != UIAnimation::MenuItemState::Showing);
}

bool BasePopup::IsHiding() const {
    const MenuAnimationControl* animation = ThisMenuAnimationControl();
    return IsShowing() && animation &&
           animation->ThisMenuItemState == UIAnimation::MenuItemState::Hiding;
}

MenuAnimationControl* BasePopup::ThisMenuAnimationControl() const {
    if (!_menuAnimationControl) {
        _menuAnimationControl = Owner().Get<MenuAnimationControl>();
    }
    return _menuAnimationControl.Get();
}

BasePopup& BasePopup::SetData(std::any payload) {
    data = std::move(payload);
    return *this;
}

BasePopup& BasePopup::SetOnStartShow(Callback<> callback) {
    onStartShowAction = std::move(callback);
    return *this;
}

BasePopup& BasePopup::SetOnCompleteShow(Callback<> callback) {
    onCompleteShowAction = std::move(callback);
    return *this;
}

BasePopup& BasePopup::SetOnStartHide(Callback<> callback) {
    onStartHideAction = std::move(callback);
    return *this;
}

BasePopup& BasePopup::SetOnCompleteHide(Callback<> callback) {
    onCompleteHideAction = std::move(callback);
    return *this;
}

void BasePopup::OnShowStarted() {
    Owner().SetAsLastSibling();
    onStartShowAction();
    SoundSystem::Play(TypeSound::ShowPopup);
    if (GameHooks::shouldTrackPopup(_id)) {
        GameHooks::logShowPopup(engine::EnumName(_id));
    }
}

void BasePopup::OnShowCompleted() {
    onCompleteShowAction();
}

void BasePopup::OnHideStarted() {
    onStartHideAction();
    if (GameHooks::shouldTrackPopup(_id)) {
        GameHooks::logClosePopup(engine::EnumName(_id));
    }
}

void BasePopup::OnHideCompleted() {
    onCompleteHideAction();
}

void BasePopup::AddListener() {
    if (closeButton) {
        closeButton->onClick.Add({this, &BasePopup::OnClickCloseListenerMethod});
    }
}

void BasePopup::RemoveListener() {
    if (closeButton) {
        closeButton->onClick.Remove({this, &BasePopup::OnClickCloseListenerMethod});
    }
}

void BasePopup::OnClickCloseListenerMethod() {
    Hide(true, 0.0f);
    SoundSystem::PlayUI();
    Vibration::Haptic(PresetType::Light);
}

void BasePopup::HideAtOnce() {
    OnHideStarted();
    OnHideCompleted();
    // A hook may have shown it again.
    if (!isShowed && !StaysActiveAfterImmediateHide()) {
        Owner().SetActive(false);
    }
}

} // namespace ZORTool::UI
