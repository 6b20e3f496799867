#pragma once

#include "engine/values/EnumNames.h"

// What the idol is doing: waiting, posing for a tap, or dancing through a hype phase.
ENGINE_ENUM(IdolState, Idle, Pose, Hype);
