#pragma once

#include "engine/app/Application.h"

// Ringlight as the engine runs it. The stand-ins must be installed before it is launched.
engine::Program GameProgram();
