/*
 * Gives a control its feedback: a sound and haptic on a click, and a shrink while pressed.
 * ClickSound notes the number of sound requests at release and compares it at the click, so it
 * must get the click after the control's listeners. PressShrink multiplies a resting scale by a
 * factor, and adopts scales that other code sets.
 */
#include "ui/kit/PressFeedback.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"

namespace kit {
namespace {

constexpr float PressedScale = 0.95f;
constexpr float RecoveryPerSecond = 0.5f;

} // namespace

ClickSound::ClickSound(engine::Control& control) : _control(control) {}

ClickSound::ClickSound(engine::Button& button) : _control(button), _button(button) {}

void ClickSound::OnPointerUp(const engine::Pointer&) {
    _soundsBeforeClick.reset();
    // Decided at release, because by the click a listener may already have disabled the control.
    if (WillAct()) {
        _soundsBeforeClick = SoundSystem::RequestCount();
    }
}

bool ClickSound::WillAct() const {
    return _control->CanBePressed() && !(_button && _button->onClick.IsEmpty());
}

void ClickSound::OnPointerClick(const engine::Pointer&) {
    // An empty count equals no number, so an ignored click stays silent, as does one whose
    // listener took the count from 41 to 42.
    if (_soundsBeforeClick == SoundSystem::RequestCount()) {
        SoundSystem::PlayUI();
        Vibration::Haptic(PresetType::Light);
    }
}

PressShrink::PressShrink(engine::Control& control) : _control(control) {}

void PressShrink::OnLateFrame() {
    const float step = RecoveryPerSecond * engine::Time::RealDelta();
    // The press shows at once; the way back from 0.95 takes 0.1 seconds.
    Apply(_control->IsPressed() ? PressedScale : engine::MoveTowards(_factor, 1.0f, step));
}

void PressShrink::Apply(float factor) {
    // While the factor rests, the scale is left alone for other code to animate.
    if (factor == _factor) {
        return;
    }
    // A scale that someone else has set in the meantime is the one to come back to.
    if (GetTransform().Scale() != _lastScale) {
        _restScale = GetTransform().Scale();
    }
    _factor = factor;
    _lastScale = _restScale * factor;
    GetTransform().SetScale(_lastScale);
}

} // namespace kit
