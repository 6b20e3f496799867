/*
 * Sends named counters stamped with the game time, and remembers which ones LogOnce has sent.
 */
#include "sdk/ads/IssueCounters.h"

#include "engine/time/Time.h"
#include "sdk/analytics/TVKAnalytics.h"

namespace tvk {

void IssueCounters::Log(const std::string& name) const {
    // The cast drops the fraction, so 12.9 becomes 12.
    const auto seconds = static_cast<std::int64_t>(engine::Time::Game());
    TVKAnalytics::CounterLog({CounterItem{name, seconds}}, _counterType);
}

void IssueCounters::LogOnce(const std::string& name) {
    // insert reports true only for a new name.
    if (_sent.insert(name).second) {
        Log(name);
    }
}

} // namespace tvk
