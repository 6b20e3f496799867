#include "engine/ui/Slider.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        onValueChanged.Raise(_value);
    }
}

void Slider::SetValueSilently(float value) {
    _value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
    const float fraction = InverseLerp(_min, _max, _value);
    if (fill) {
        fill->SetFillAmount(fraction);
    }
    if (handle) {
        Transform& transform = handle->GetTransform();
        transform.SetAnchors({fraction, transform.AnchorMin().y},
                             {fraction, transform.AnchorMax().y});
    }
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!CanBePressed()) {
        return;
    }
    const Transform& track = handle ? handle->Parent()->GetTransform() : GetTransform();
    const Rect rect = track.LocalRect();
    const float x = ScreenToLocal(track, pointer.position).x;
    SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, x)));
}

} // namespace engine
