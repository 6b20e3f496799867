#include "engine/values/Random.h"

#include "engine/values/Math.h"

#include <random>

namespace engine {

namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges
// below are derived by hand.
std::mt19937_64 generator;

} // namespace

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
}

std::uint64_t Random::Bits() {
    return generator();
}

float Random::Value() {
    constexpr int MantissaBits = 24;
    return static_cast<float>(Bits() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

} // namespace engine
