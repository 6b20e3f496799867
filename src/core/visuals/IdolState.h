#pragma once

#include "engine/values/EnumNames.h"

// What the idol is doing: waiting, posing for a tap, or dancing through a hype phase.
enum class IdolState { Idle, Pose, Hype };
ENGINE_ENUM_NAMES(IdolState, Idle, Pose, Hype);
