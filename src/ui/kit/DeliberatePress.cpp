#include "ui/kit/DeliberatePress.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRelay.h"

#include <algorithm>
#include <utility>

using engine::Input;
using engine::Time;

namespace kit {
namespace {

bool IsAnyPointerDown() {
    return Input::IsMouseHeld() || std::ranges::any_of(Input::Touches(), &engine::Touch::IsDown);
}

} // namespace

void DeliberatePress::Watch(engine::Button& button) {
    button.Owner().GetOrAdd<engine::PointerRelay>().onDown.Add({this, &DeliberatePress::OnPress});
}

void DeliberatePress::Guard(engine::Button& button, engine::Callback<> onClick) {
    Watch(button);
    button.onClick.Add({this, [this, onClick = std::move(onClick)] {
                            if (_isDeliberate) {
                                onClick();
                            }
                        }});
}

void DeliberatePress::OnPress() {
    _isDeliberate = Time::Real() - _lastTouch >= PauseSeconds;
    _lastTouch = Time::Real();
    _release.Stop();
    _release = StartTask(StampRelease());
}

engine::Task DeliberatePress::StampRelease() {
    co_await engine::Until([] { return !IsAnyPointerDown(); });
    _lastTouch = Time::Real();
}

} // namespace kit
