#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace engine {

// A loudness that glides to each new value over a few milliseconds. A sound cut off or let in
// between two samples clicks; spread over a few hundred, it does not. The game sets the value, and
// the sound thread applies it to what it mixes.
class GainRamp final {
public:
    // Long enough to hide the step, short enough to sound at once.
    static constexpr float Seconds = 0.008f;

    explicit GainRamp(float gain = 1.0f) : _target(gain), _gain(gain) {}

    // At once, for a sound that is not playing.
    void Reset(float gain);
    void SetTarget(float gain) { _target.store(gain, std::memory_order_relaxed); }

    // On the sound thread: 16-bit samples, interleaved for the given number of speakers.
    void Apply(std::span<std::int16_t> samples, int speakers, int sampleRate);
    // Has come to rest at nothing, so that what it covers can be held unheard.
    bool IsSilent() const;

private:
    std::atomic<float> _target;
    float _gain;
};

} // namespace engine
