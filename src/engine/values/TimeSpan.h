/*
 * Stores a signed duration as one 64-bit tick count. The factories convert fractional units
 * through FromUnits, the clock-style accessors cut the count up with integer division, and the
 * totals divide it as a double. Arithmetic and comparison work directly on the ticks, so callers
 * must keep sums and differences within 64 bits.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    // One millisecond is 10,000 ticks of 100 ns, and the larger units build on it. A day comes to
    // 864,000,000,000 ticks, far beyond 32 bits, hence the 64-bit type.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // Rounded to the nearest tick. A length beyond the range saturates, and NaN gives zero.
    static TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }
    static constexpr TimeSpan Zero() { return {}; }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The parts of the span as a clock would show them.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Integer division rounds toward zero and the remainder keeps the sign, so a span of -90
    // minutes shows as -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(_ticks / TicksPerMillisecond % 1000);
    }

    // The whole span in one unit.
    constexpr double TotalDays() const { return InUnits(TicksPerDay); }
    constexpr double TotalHours() const { return InUnits(TicksPerHour); }
    constexpr double TotalSeconds() const { return InUnits(TicksPerSecond); }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Orders by the signed count, so minus one second sorts before zero. The default also supplies
    // equality.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Converts the whole units in integers and rounds just the fraction: 1.5 seconds is 1 *
    // 10,000,000 plus 5,000,000 ticks.
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);
    // Keeps the fraction that the clock parts drop: for 36 hours TotalDays() is 1.5 while Days()
    // is 1.
    constexpr double InUnits(std::int64_t ticksPerUnit) const {
        return static_cast<double>(_ticks) / static_cast<double>(ticksPerUnit);
    }

    std::int64_t _ticks = 0;
};

} // namespace engine
