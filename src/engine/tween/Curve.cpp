#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int SegmentsPerEase = 16;
constexpr float SlopeProbe = 0.001f;

float SlopeAt(Ease ease, float t) {
    const float before = std::max(t - SlopeProbe, 0.0f);
    const float after = std::min(t + SlopeProbe, 1.0f);
    return (Evaluate(ease, after) - Evaluate(ease, before)) / (after - before);
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float left = 1.0f - t;
    const float blend = t * t * (3.0f - 2.0f * t);
    const float bend = span * t * left * (left * from.outSlope - t * to.inSlope);
    return from.value + (to.value - from.value) * blend + bend;
}

} // namespace

Curve::Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Linear() {
    return {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
}

Curve Curve::From(Ease ease) {
    std::vector<Key> keys;
    for (int index = 0; index <= SegmentsPerEase; ++index) {
        const float t = static_cast<float>(index) / SegmentsPerEase;
        const float slope = SlopeAt(ease, t);
        keys.push_back({t, engine::Evaluate(ease, t), slope, slope});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return _keys.front().value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }
    return Hermite(*(next - 1), *next, time);
}

} // namespace engine
