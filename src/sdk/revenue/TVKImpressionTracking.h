#pragma once

#include "sdk/revenue/TrackingSources.h"

namespace tvk {

// Reports an ad's revenue to the backend's impression log.
class TVKImpressionTracking final {
public:
    static void LogImpression(const std::string& adPlatform, const std::string& adSource,
                              const std::string& adFormat, double revenue,
                              const std::string& adUnitId, const TrackingSources& sources);

    static std::string GetPluginVersion() { return "0.0.1.2"; }
    // Start-up hook, after the first scene: tells the backend that version.
    static void PluginInfo();
};

} // namespace tvk
