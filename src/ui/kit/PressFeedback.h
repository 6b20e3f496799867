#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <cstdint>
#include <optional>

namespace engine {
class Button;
class Control;
} // namespace engine

namespace kit {

// Answers a click on the control with the interface's sound and a light haptic, unless the
// control's listeners have made a sound themselves. Add it after the control, so that they go
// first.
class ClickSound final : public engine::Component, public engine::PressHandler {
public:
    explicit ClickSound(engine::Control& control);
    // A button that nothing listens to at the moment, such as a popup's close button while the
    // popup hides, does nothing, and answers nothing.
    explicit ClickSound(engine::Button& button);

private:
    void OnPointerUp(const engine::Pointer&) override;
    void OnPointerClick(const engine::Pointer&) override;

    bool WillAct() const;

    engine::Ref<engine::Control> _control;
    engine::Ref<engine::Button> _button;
    // Empty when the control is going to ignore the click.
    std::optional<std::uint64_t> _soundsBeforeClick;
};

// Shrinks the control's object a little while it is pressed.
class PressShrink final : public engine::Component {
public:
    explicit PressShrink(engine::Control& control);

private:
    void OnDisabled() override { Apply(1.0f); }
    void OnLateFrame() override;

    void Apply(float factor);

    engine::Ref<engine::Control> _control;
    float _factor = 1.0f;
    engine::Vec2 _restScale{1.0f, 1.0f};
    engine::Vec2 _lastScale{1.0f, 1.0f};
};

} // namespace kit
