#include "engine/values/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace engine {

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    // Longer than the whole calendar, yet safe to add to any instant.
    constexpr double LongestTicks = 4e18;
    if (std::isnan(count)) {
        return {};
    }
    const double unit = static_cast<double>(ticksPerUnit);
    count = std::clamp(count, -LongestTicks / unit, LongestTicks / unit);
    const double whole = std::trunc(count);
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit +
                    std::llround((count - whole) * unit));
}

} // namespace engine
