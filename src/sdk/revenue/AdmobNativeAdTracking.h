#pragma once

#include "sdk/revenue/AdmobImpression.h"

namespace tvk {

// The older tracker's form for native ads: Firebase and the backend, in single precision.
class AdmobNativeAdTracking final {
public:
    static void LogImpression(const platform::NativeAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources);
};

} // namespace tvk
