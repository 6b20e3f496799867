#pragma once

#include "engine/log/Log.h"
#include "sdk/ads/IssueCounters.h"

namespace tvk {

// Counts the errors that the facade and the modules behind it catch.
class TVKAdManagerTracking final {
public:
    static void Count(const std::string& counter) { _counters.Log(counter); }

    // Logs the error as well.
    static void Report(const std::string& counter, std::string_view logPrefix,
                       const std::exception& error) {
        Count(counter);
        engine::Log::Error("{}{}", logPrefix, error.what());
    }

private:
    static inline const IssueCounters _counters{"TVK_Ad_Issue"};
};

} // namespace tvk
