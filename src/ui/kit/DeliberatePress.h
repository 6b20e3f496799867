#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <limits>

namespace engine {
class Button;
}

namespace kit {

// Whether a finger or the mouse is down now.
bool IsAnyPointerDown();

// One place on screen where a button gives way to another, as a shop's Buy gives way to the Skip of
// the timer that it has started. Quick taps, or the end of a hold, meant for the first must not
// fall on the second, so a guarded button answers only a press that begins a pause after the last
// press or release on any button of the place. A click that no press made, from code or the
// keyboard, is meant.
class DeliberatePress final : public engine::Component {
public:
    // Real seconds. Taps closer together than this, as a quick finger taps twice a second, are one
    // run, meant for the button it began on.
    static constexpr double PauseSeconds = 0.8;

    // A button of the place that answers every press.
    void Watch(engine::Button& button);
    // One that answers, with `onClick`, only a press after a pause.
    void Guard(engine::Button& button, engine::Callback<> onClick);

private:
    // What the last press on a guarded button decided, for the click that its release makes.
    struct Press {
        bool isDeliberate = true;
        // From its release until the click that the release makes, in the same frame.
        bool awaitsClick = false;
        std::uint64_t releaseFrame = 0;
    };

    void OnPress();
    // A button may vanish under a finger, and hear nothing of its release.
    engine::Task StampRelease();

    double _lastTouch = -std::numeric_limits<double>::infinity();
    engine::TaskHandle _release;
};

} // namespace kit
