/*
 * Tells a press that follows a pause from one that belongs to a run of taps, over the buttons that
 * share one component. Watch and Guard both lead each press to OnPress, which stamps the time and
 * starts a wait that stamps it again at the release. Guard judges at the press and applies the
 * verdict at the click.
 */
#include "ui/kit/DeliberatePress.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRelay.h"

#include <algorithm>
#include <memory>
#include <utility>

using engine::Input;
using engine::Time;

namespace kit {

bool IsAnyPointerDown() {
    return Input::IsMouseHeld() || std::ranges::any_of(Input::Touches(), &engine::Touch::IsDown);
}

void DeliberatePress::Watch(engine::Button& button) {
    button.Owner().GetOrAdd<engine::PointerRelay>().onDown.Add({this, &DeliberatePress::OnPress});
}

void DeliberatePress::Guard(engine::Button& button, engine::Callback<> onClick) {
    // Shared by the handlers of this one button.
    const auto press = std::make_shared<Press>();
    auto& relay = button.Owner().GetOrAdd<engine::PointerRelay>();
    // Decided before the press stamps the place, so that it is judged against the touch before.
    relay.onDown.Add({this, [this, press] {
                          // After a release at 10.0, a press at 10.5 is refused and one at 10.9 is
                          // accepted. The first press of all passes, since the last touch starts
                          // at minus infinity.
                          press->isDeliberate = Time::Real() - _lastTouch >= PauseSeconds;
                          press->awaitsClick = false;
                      }});
    relay.onDown.Add({this, &DeliberatePress::OnPress});
    // A release that clicks does so at once, within the frame.
    relay.onUp.Add({this, [press] {
                        press->awaitsClick = true;
                        press->releaseFrame = Time::Frame();
                    }});
    button.onClick.Add({this, [press, onClick = std::move(onClick)] {
                            // Clearing the flag lets a release account for one click at most. The
                            // frame check drops a release that made no click, so that a later
                            // click from code is not judged by it.
                            const bool isFromPress = std::exchange(press->awaitsClick, false) &&
                                                     press->releaseFrame == Time::Frame();
                            if (!isFromPress || press->isDeliberate) {
                                onClick();
                            }
                        }});
}

void DeliberatePress::OnPress() {
    _lastTouch = Time::Real();
    // A new press replaces the wait of the one before, so one stamp is pending at a time.
    _release.Stop();
    _release = StartTask(StampRelease());
}

engine::Task DeliberatePress::StampRelease() {
    co_await engine::Until([] { return !IsAnyPointerDown(); });
    _lastTouch = Time::Real();
}

} // namespace kit
