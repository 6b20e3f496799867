#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandlers.h"

// Reports every click on its object, and gives no sign of it.
class TutorialTapCatcher final : public engine::Component, public engine::PressHandler {
public:
    engine::Event<> Tapped;

private:
    void OnPointerClick(const engine::Pointer&) override { Tapped.Raise(); }
};
