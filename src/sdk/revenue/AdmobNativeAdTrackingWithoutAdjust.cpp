/*
 * Reports native ads in two forms, where the one that takes an ad unwraps its source and value and
 * calls the one that takes plain values, which builds the impression and sends it on.
 */
#include "sdk/revenue/AdmobNativeAdTrackingWithoutAdjust.h"

#include "sdk/revenue/AdmobMediationTrackingWithoutAdjust.h"

namespace tvk {

void AdmobNativeAdTrackingWithoutAdjust::LogImpression(
    const std::string& adSource, const std::string& adUnitId, std::int64_t valueMicros,
    const std::string& currencyCode, const TrackingSources& sources, const std::string& placement) {
    // The unit id serves as the unit name too; only the format is taken from the shared Native
    // kind.
    const AdmobAdKind kind{.adUnitName = adUnitId, .format = admob_kind::Native.format};
    const double revenue =
        AdmobMediationTrackingWithoutAdjust::GetAdmobRevenue({valueMicros, currencyCode});
    const AdmobImpression impression{kind, adSource, adUnitId, revenue, currencyCode};
    impression.LogFirebaseImpression();
    impression.LogAppsflyerRevenue(placement);
    impression.LogTVKImpression(sources);
}

void AdmobNativeAdTrackingWithoutAdjust::LogImpression(const platform::NativeAd* ad,
                                                       const PaidValue& adValue,
                                                       const std::string& adUnitId,
                                                       const TrackingSources& sources) {
    if (!adValue) {
        return;
    }
    if (const auto source = AdmobImpression::TryGetSource(ad)) {
        // This form has no placement parameter, so it passes an empty one.
        LogImpression(*source, adUnitId, adValue->micros, adValue->currencyCode, sources, "");
    }
}

} // namespace tvk
