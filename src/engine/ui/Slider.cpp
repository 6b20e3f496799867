#include "engine/ui/Slider.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        onValueChanged.Raise(_value);
    }
}

void Slider::SetValueSilently(float value) {
    _value = std::isnan(value) ? 0.0f : Clamp01(value);
    if (fill) {
        fill->SetFillAmount(_value);
    }
    if (handle) {
        Transform& transform = handle->GetTransform();
        transform.SetAnchors({_value, transform.AnchorMin().y}, {_value, transform.AnchorMax().y});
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
    SetValue(InverseLerp(rect.min.x, rect.max.x, x));
}

} // namespace engine
