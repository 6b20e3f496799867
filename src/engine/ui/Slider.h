#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Image;

// A value in a range, from left to right. One that is not interactable is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Event<float> onValueChanged;

    // Both optional. The image's fill amount follows the value, and the handle travels across its
    // parent.
    Ref<Image> fill;
    Ref<Object> handle;

    // From 0 to 1.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

private:
    void OnCreated() override { SetValueSilently(_value); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    float _value = 0.0f;
};

} // namespace engine
