#pragma once

#include "engine/app/Application.h"

// One of the samples deletes every preference. So that it can never reach a player's save, they
// keep to this subfolder of any data folder that they are given.
inline constexpr std::string_view SamplesSubfolder = "sdk-samples";

// The SDK's sample scenes, which show the services and ad modules that the game does not use.
engine::Program SamplesProgram();
