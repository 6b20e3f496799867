#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace torture {

// A trial's own dice. They are apart from the game's, so that the game goes the same way when a
// transcript is played without them.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : _generator(seed) {}

    std::uint64_t Bits() { return _generator(); }

    // The upper end is left out; an empty range gives 0.
    std::size_t Below(std::size_t end) { return end == 0 ? 0 : Bits() % end; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    double Between(double min, double max) {
        constexpr std::size_t Steps = 10000;
        return min + (max - min) * static_cast<double>(Below(Steps)) / Steps;
    }

    // The list must not be empty.
    template <class List>
    auto Pick(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    std::mt19937_64 _generator;
};

} // namespace torture
