#pragma once

#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "sdk/revenue/TrackingSources.h"

namespace tvk {

// Passes what a mediated ad earned to Firebase, AppsFlyer and the backend.
class MaxMediationTrackingWithoutAdjust final {
public:
    // The ad's own placement holds over the one given.
    static void LogImpression(const std::optional<platform::MediationAdInfo>& adInfo,
                              const std::string& adFormat, const TextSource& getTargetLevel,
                              const std::string& placement);

    static std::string GetAdUnitName(const std::string& adFormat);
    static platform::MediationNetwork ResolveAppLovinMaxMediationNetwork();
};

} // namespace tvk
