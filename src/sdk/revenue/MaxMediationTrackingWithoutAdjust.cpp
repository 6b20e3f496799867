/*
 * Takes the revenue of an ad served through AppLovin MAX and passes it to Firebase, AppsFlyer and
 * the backend. One check at the start decides for all three, and blank names are replaced before
 * the first report so that each sink sees the same source and format. The currency is fixed, as
 * the amount is reported in US dollars throughout.
 */
#include "sdk/revenue/MaxMediationTrackingWithoutAdjust.h"

#include "engine/values/Text.h"
#include "sdk/revenue/AppsflyerImpressionTracking.h"
#include "sdk/revenue/FirebaseImpressionTracking.h"
#include "sdk/revenue/TVKImpressionTracking.h"

using platform::MediationNetwork;

namespace tvk {

namespace {

constexpr char MaxPlatform[] = "AppLovin";
constexpr char Currency[] = "USD";

std::string UnlessBlank(const std::string& text, const std::string& fallback) {
    return engine::IsBlank(text) ? fallback : text;
}

} // namespace

void MaxMediationTrackingWithoutAdjust::LogImpression(
    const std::optional<platform::MediationAdInfo>& adInfo, const std::string& adFormat,
    const TextSource& getTargetLevel, const std::string& placement) {
    // AppsFlyer's rule gates the other sinks as well: a revenue of -1 reaches none of them, while
    // 0 reaches all three.
    if (!adInfo || !AppsflyerImpressionTracking::IsReportable(adInfo->revenue)) {
        return;
    }
    // Resolved once, at the first impression that passes the check, and reused from then on.
    static const MediationNetwork AppLovinMaxMediationNetwork =
        ResolveAppLovinMaxMediationNetwork();
    // Since this is never empty, the "unknown" that LogRevenue has for an empty network does not
    // come into play here.
    const std::string source = UnlessBlank(adInfo->networkName, "na");
    const std::string format = UnlessBlank(adFormat, "unknown");

    FirebaseImpressionTracking::LogImpression(MaxPlatform, source, GetAdUnitName(format), format,
                                              adInfo->revenue, Currency);
    AppsflyerImpressionTracking::LogRevenue(source, adInfo->adUnitId, format, adInfo->revenue,
                                            Currency, UnlessBlank(adInfo->placement, placement),
                                            AppLovinMaxMediationNetwork);
    // Only the target level is filled in; the other sources keep their empty defaults.
    TVKImpressionTracking::LogImpression(MaxPlatform, source, format, adInfo->revenue,
                                         adInfo->adUnitId, {.getTargetLevel = getTargetLevel});
}

// The match is exact: "banner" gives "Banner", while "BANNER" or "mrec" comes back as it was.
std::string MaxMediationTrackingWithoutAdjust::GetAdUnitName(const std::string& adFormat) {
    if (adFormat == "interstitial") {
        return "Interstitial";
    }
    if (adFormat == "rewarded") {
        return "Rewarded";
    }
    return adFormat == "banner" ? "Banner" : adFormat;
}

MediationNetwork MaxMediationTrackingWithoutAdjust::ResolveAppLovinMaxMediationNetwork() {
    // By name, because the library's versions spell it differently.
    return engine::TryParseEnum<MediationNetwork>("AppLovinMax", engine::Case::Ignore)
        .value_or(MediationNetwork::GoogleAdMob);
}

} // namespace tvk
