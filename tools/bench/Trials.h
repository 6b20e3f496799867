#pragma once

#include "engine/values/Json.h"
#include "foundation/ui/PopupId.h"

// The measurements. Each starts the engine, so each needs a process of its own. It gives its
// figures as an object, and throws when the game does not do what it asks.
namespace bench {

// On the simulated clock: PlayTrials.cpp.
engine::Json MeasureHype(double seconds);
engine::Json MeasureTap(int count);
engine::Json MeasureSpeedup(double seconds);
engine::Json MeasureDay(int hours);

// ScreenTrial.cpp.
std::vector<PopupId> AllScreens();
engine::Json MeasureFirstOpening(PopupId screen);

// In a window, in real time: WindowTrials.cpp.
engine::Json MeasureBlankWindow();
// `started` is the wall clock just before this process was.
engine::Json MeasureWindow(double started, bool isBrief);

} // namespace bench
