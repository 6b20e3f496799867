#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>

namespace engine {

// What buttons, sliders and the like share: they can be pressed, unless switched off. A control
// has no look of its own, and is reached through any hit target on or below its object.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    // Raised when IsInteractable or IsPressed changes.
    Event<> onStateChanged;

    // The control's own switch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

    // Live and interactable, as are the canvas groups above it.
    bool CanBePressed() const override;

    // A pointer went down on it and is still there.
    bool IsPressed() const { return _pressingPointer && _isPointerInside; }

protected:
    void OnDisabled() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

private:
    void SetPress(std::optional<int> pointerId, bool isInside);

    std::optional<int> _pressingPointer;
    bool _isPointerInside = false;
    bool _isInteractable = true;
};

} // namespace engine
