#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

// Opens the machine's speakers through SDL2_mixer; null, with a line in the log, when it has none.
// Only one can be open at a time, as SDL_mixer's hooks are global: a second open is an error, and
// gives null while the first lives.
// Short clips are decoded once and kept. A long one is decoded as it plays, and only one of those
// sounds at a time: the next replaces it. A change of loudness, a pause and a resume glide over a
// few milliseconds, so that none of them clicks.
std::unique_ptr<AudioDevice> OpenMixerDevice();

} // namespace engine
