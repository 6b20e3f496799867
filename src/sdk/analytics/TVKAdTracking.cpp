/*
 * Turns the stages of loading, showing, clicking and paying for an ad into analytics events. The
 * public methods differ in the fixed word they pass to Report, which builds the parameter list and
 * hands it to TVKAnalytics::LogEvent. No state is kept between calls, so nothing here checks that
 * a show follows a load or that a result follows a request.
 */
#include "sdk/analytics/TVKAdTracking.h"

#include "sdk/analytics/TVKAnalytics.h"

namespace tvk {
namespace {

void Report(AdPlatform adPlatform, AdType adType, const std::string& adUnitId, const char* type,
            std::optional<double> revenue = std::nullopt) {
    // Platform and ad type go by name, not by number: AdType::banner is sent as "banner", not as
    // 3.
    std::vector<Parameter> parameters = {{"adPlatform", engine::EnumName(adPlatform)},
                                         {"adType", engine::EnumName(adType)},
                                         {"adUnitId", adUnitId},
                                         {"type", type}};
    // Tests whether an amount was given, not its size: a paid revenue of 0.0 is still sent, while
    // the other steps have no revenue parameter at all.
    if (revenue) {
        parameters.emplace_back("revenue", *revenue);
    }
    // Every step shares this event name; the type parameter tells them apart.
    TVKAnalytics::LogEvent("ads_tracking", parameters);
}

} // namespace

void TVKAdTracking::LoadAd(AdPlatform adPlatform, AdType adType, const std::string& adUnitId) {
    Report(adPlatform, adType, adUnitId, "load");
}

void TVKAdTracking::OnAdLoaded(AdPlatform adPlatform, AdType adType, const std::string& adUnitId) {
    Report(adPlatform, adType, adUnitId, "load_success");
}

void TVKAdTracking::OnAdLoadFailed(AdPlatform adPlatform, AdType adType,
                                   const std::string& adUnitId) {
    Report(adPlatform, adType, adUnitId, "load_failed");
}

void TVKAdTracking::OnAdShow(AdPlatform adPlatform, AdType adType, const std::string& adUnitId) {
    Report(adPlatform, adType, adUnitId, "show");
}

void TVKAdTracking::OnAdShowSuccess(AdPlatform adPlatform, AdType adType,
                                    const std::string& adUnitId) {
    Report(adPlatform, adType, adUnitId, "show_success");
}

void TVKAdTracking::OnAdShowFailed(AdPlatform adPlatform, AdType adType,
                                   const std::string& adUnitId) {
    Report(adPlatform, adType, adUnitId, "show_failed");
}

void TVKAdTracking::OnAdHidden(AdPlatform adPlatform, AdType adType, const std::string& adUnitId) {
    Report(adPlatform, adType, adUnitId, "hidden");
}

void TVKAdTracking::OnAdClick(AdPlatform adPlatform, AdType adType, const std::string& adUnitId) {
    Report(adPlatform, adType, adUnitId, "click");
}

void TVKAdTracking::OnAdRevenuePaid(AdPlatform adPlatform, AdType adType,
                                    const std::string& adUnitId, double revenue) {
    Report(adPlatform, adType, adUnitId, "revenue_paid", revenue);
}

} // namespace tvk
