#pragma once

#include "engine/values/Vec2.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// The game's one source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static std::uint64_t Bits();

    // From 0 up to but not including 1.
    static float Value();

    // The upper end is left out; an empty range gives its lower end.
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);

    // The list must not be empty.
    template <class List>
    static auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[count - 1], list[Range(0, count)]);
        }
    }
};

} // namespace engine
