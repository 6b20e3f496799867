#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Passes on as events what pointers do to its object, for a listener that lives elsewhere. Beside
// a button it reports even while that is not interactable.
class PointerRelay final : public Component, public PressHandler, public HoverHandler {
public:
    Event<> onDown;
    Event<> onUp;
    Event<> onClick;
    Event<> onEnter;
    Event<> onExit;

private:
    void OnPointerDown(const Pointer&) override { onDown.Raise(); }
    void OnPointerUp(const Pointer&) override { onUp.Raise(); }
    void OnPointerClick(const Pointer&) override { onClick.Raise(); }
    void OnPointerEnter(const Pointer&) override { onEnter.Raise(); }
    void OnPointerExit(const Pointer&) override { onExit.Raise(); }
};

} // namespace engine
