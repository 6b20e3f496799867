#pragma once

#include "engine/ui/Image.h"

namespace engine {
class CanvasGroup;
class Control;
} // namespace engine

namespace kit {

// The picture of a button: its sprite above a darker lip, into which it sinks while the control is
// pressed, and a grey sprite in its place while that cannot be pressed.
class ButtonFace final : public engine::Image {
public:
    ButtonFace(engine::Sprite sprite, engine::Sprite disabledSprite, float lipHeight);

    engine::Ref<engine::Control> control;
    // What is printed on the face, and moves with it.
    engine::Ref<engine::CanvasGroup> content;

    void Draw(engine::DrawList& list, float opacity) override;

private:
    void OnDisabled() override;
    void OnBeforeCanvases() override;

    void Sink(float depth);

    engine::Sprite _disabledSprite;
    float _lipHeight;
    float _depth = 0.0f;
    bool _isGrey = false;
};

} // namespace kit
