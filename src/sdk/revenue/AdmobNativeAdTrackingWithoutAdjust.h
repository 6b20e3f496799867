#pragma once

#include "sdk/revenue/AdmobImpression.h"

namespace tvk {

// Passes what a native ad earned to Firebase, AppsFlyer and the backend.
class AdmobNativeAdTrackingWithoutAdjust final {
public:
    static void LogImpression(const std::string& adSource, const std::string& adUnitId,
                              std::int64_t valueMicros, const std::string& currencyCode,
                              const TrackingSources& sources, const std::string& placement);
    static void LogImpression(const platform::NativeAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources);
};

} // namespace tvk
