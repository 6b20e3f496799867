#pragma once

#include "engine/app/Application.h"

// Ringlight as the engine runs it. The stand-ins must be installed before it is launched.
engine::Program GameProgram();

// The game's first start-up hook: forgets what an earlier run in the same process left in static
// state, as a process of its own would start. A test of a part of the game calls it as it starts.
void ResetGameStatics();
