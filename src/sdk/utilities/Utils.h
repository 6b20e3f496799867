#pragma once

#include "engine/values/TimeSpan.h"
#include "sdk/analytics/AdEnums.h"

#include <optional>
#include <string>

namespace tvk::Utilities {

// What requests need to know of the app and its time zone.
class Utils final {
public:
    // Well-formed UTF-8, whatever the text held.
    static std::string GetBytesFromString(std::string_view jsonData);

    static engine::TimeSpan GetUtcOffsetNow();
    // Whole hours: "-3" for -03:30.
    static std::string GetUtcOffsetString();

    // Empty on a web build.
    static std::string GetPackageName();
    static std::string GetAppVersion();

    // From the name that an ad network gives a format, in any case.
    static std::optional<AdType> GetAdType(std::string_view adTypeStr);
};

} // namespace tvk::Utilities
