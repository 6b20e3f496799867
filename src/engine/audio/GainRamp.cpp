/*
 * Scales samples by a gain that moves at most one small step per frame towards the target; the
 * speakers of a frame share one gain.
 */
#include "engine/audio/GainRamp.h"

#include "engine/values/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GainRamp::Reset(float gain) {
    SetTarget(gain);
    _gain = gain;
}

void GainRamp::Apply(std::span<std::int16_t> samples, int speakers, int sampleRate) {
    const float target = _target.load(std::memory_order_relaxed);
    // At rest on full loudness, the samples would come out unchanged.
    if (_gain == target && target == 1.0f) {
        return;
    }
    // At 48000 frames a second this is 1 / 384, so going from 0 to 1 takes about 384 frames.
    const float step = 1.0f / (Seconds * static_cast<float>(sampleRate));
    for (std::size_t frame = 0; frame + speakers <= samples.size(); frame += speakers) {
        _gain = MoveTowards(_gain, target, step);
        for (int speaker = 0; speaker < speakers; ++speaker) {
            std::int16_t& sample = samples[frame + speaker];
            sample = static_cast<std::int16_t>(std::lround(sample * _gain));
        }
    }
}

bool GainRamp::IsSilent() const {
    return _gain == 0.0f && _target.load(std::memory_order_relaxed) == 0.0f;
}

} // namespace engine
