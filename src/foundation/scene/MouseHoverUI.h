#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

// Tells whether the mouse is over the interface, which is whatever a canvas draws.
class MouseHoverUI final : public engine::Component {
public:
    static bool IsPointerOverUIElement() {
        return engine::Canvas::HitTest(engine::Input::MousePosition()) != nullptr;
    }
};
