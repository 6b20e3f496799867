#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/GainRamp.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// A long clip, decoded a little at a time on the sound thread as it plays. It carries its own
// loudness, so that a mute or a fade glides instead of jumping between two mixes, and so does its
// start: a song begins anywhere in its wave, and comes in from silence over the ramp's time.
class MusicStream final {
public:
    // Null, with a line in the log, when the file cannot be read or does not have the given form.
    // The sound thread asks for bufferFrames at a time, and finds room for them made here.
    static std::unique_ptr<MusicStream> Open(const AudioClip& clip, float volume, bool loops,
                                             int speakers, int sampleRate, int bufferFrames);

private:
    struct File;
    // Only Open can make one, since only it can make the key: the key's constructor is explicit,
    // so that a bare {} from outside cannot stand for it.
    struct Key {
        explicit Key() = default;
    };

public:
    MusicStream(Key, std::unique_ptr<File> file, float volume, bool loops, int speakers,
                int sampleRate, int bufferFrames);
    ~MusicStream();

    GainRamp& Gain() { return _gain; }

    // On the sound thread: adds the next stretch of the clip to the output, and nothing once a
    // clip that does not loop has ended.
    void MixInto(std::span<std::int16_t> output);

private:
    void Decode(std::span<std::int16_t> into);

    std::unique_ptr<File> _file;
    GainRamp _gain;
    bool _loops;
    bool _hasEnded = false;
    bool _hasSoundSinceStart = false;
    int _speakers;
    int _sampleRate;
    std::vector<std::int16_t> _decoded;
};

} // namespace engine
