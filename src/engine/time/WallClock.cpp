#include "engine/time/WallClock.h"

#include "engine/time/Time.h"

#include <chrono>

namespace engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

std::int64_t offsetTicks = 0;

std::int64_t MachineTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

std::int64_t SourceTicks() {
    if (!Time::IsSimulated()) {
        return MachineTicks();
    }
    return std::chrono::round<Ticks>(std::chrono::duration<double>(Time::Real())).count();
}

} // namespace

DateTime WallClock::UtcNow() {
    return DateTime(SourceTicks() + offsetTicks, DateTimeKind::Utc);
}

void WallClock::Set(DateTime now) {
    offsetTicks = now.ToUtc().Ticks() - SourceTicks();
}

void WallClock::Start() {
    offsetTicks = Time::IsSimulated() ? MachineTicks() : 0;
}

} // namespace engine
