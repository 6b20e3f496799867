#pragma once

#include "engine/app/Application.h"

// The SDK's sample scenes, which show the services and ad modules that the game does not use.
engine::Program SamplesProgram();
