#include "engine/ui/Control.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"

namespace engine {

void Control::SetInteractable(bool isInteractable) {
    if (_isInteractable == isInteractable) {
        return;
    }
    _isInteractable = isInteractable;
    _pressingPointer.reset();
    onStateChanged.Raise();
}

bool Control::CanBePressed() const {
    if (!IsLive() || !_isInteractable) {
        return false;
    }
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return true;
}

void Control::OnDisabled() {
    SetPress(std::nullopt, false);
}

void Control::OnPointerDown(const Pointer& pointer) {
    if (CanBePressed()) {
        Pointers::Select(&Owner());
        SetPress(pointer.id, true);
    }
}

void Control::OnPointerUp(const Pointer& pointer) {
    if (_pressingPointer == pointer.id) {
        SetPress(std::nullopt, false);
    }
}

void Control::OnPointerEnter(const Pointer& pointer) {
    if (_pressingPointer == pointer.id) {
        SetPress(pointer.id, true);
    }
}

void Control::OnPointerExit(const Pointer& pointer) {
    if (_pressingPointer == pointer.id) {
        SetPress(pointer.id, false);
    }
}

void Control::SetPress(std::optional<int> pointerId, bool isInside) {
    const bool wasPressed = IsPressed();
    _pressingPointer = pointerId;
    _isPointerInside = isInside;
    if (IsPressed() != wasPressed) {
        onStateChanged.Raise();
    }
}

} // namespace engine
