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

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    // Kept within the range.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

private:
    void OnCreated() override { SetValueSilently(_value); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
};

} // namespace engine
