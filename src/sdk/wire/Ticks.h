#pragma once

#include "engine/values/DateTime.h"

#include <stdexcept>

namespace tvk {

// A date as the backend sends it. Throws std::out_of_range for ticks outside the calendar.
inline engine::DateTime UtcFromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > engine::DateTime::MaxTicks) {
        throw std::out_of_range("The backend's time " + std::to_string(ticks) + " is no date");
    }
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

} // namespace tvk
