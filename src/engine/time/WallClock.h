#pragma once

#include "engine/values/DateTime.h"

namespace engine {

// The device's calendar and clock, which run on while the game is closed and which the player can
// change. Under simulation they follow Time::Real from the moment they were last set.
class WallClock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    // Moves the clock for this run only; it goes on ticking from there.
    static void Set(DateTime now);

    static void Start();
};

} // namespace engine
