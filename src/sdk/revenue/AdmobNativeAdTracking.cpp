/*
 * Sends native ads through the older tracker's private Report, which it can reach only because
 * that class names it a friend.
 */
#include "sdk/revenue/AdmobNativeAdTracking.h"

#include "sdk/revenue/AdmobMediationTracking.h"

namespace tvk {

void AdmobNativeAdTracking::LogImpression(const platform::NativeAd* ad, const PaidValue& adValue,
                                          const std::string& adUnitId,
                                          const TrackingSources& sources) {
    AdmobMediationTracking::Report(admob_kind::Native, ad, adValue, adUnitId, sources);
}

} // namespace tvk
