#pragma once

#include "engine/audio/AudioSource.h"

#include <string>

// A named sound with the source that plays it, for a scene that keeps a list of its own.
struct Sound {
    std::string Name;
    engine::AudioClipPtr AudioClip;
    float Volume = 0.0f;
    bool Loop = false;
    engine::Ref<engine::AudioSource> AudioSource;
};
