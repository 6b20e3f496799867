/*
 * Turns one ad's revenue into an attribution record with optional parameters, and drops it when
 * there is no attribution service or the amount is not reportable.
 */
#include "sdk/revenue/AppsflyerImpressionTracking.h"

#include "engine/log/Log.h"

#include <cmath>

namespace tvk {

bool AppsflyerImpressionTracking::IsReportable(double revenue) {
    // Zero passes, so an ad that earned 0.0 is still reported; NaN and both infinities fail the
    // first test.
    return std::isfinite(revenue) && revenue >= 0.0;
}

void AppsflyerImpressionTracking::LogRevenue(const std::string& networkName,
                                             const std::string& adUnitId,
                                             const std::string& adFormat, double revenue,
                                             const std::string& currencyCode,
                                             const std::string& placement,
                                             platform::MediationNetwork mediationNetwork) {
    auto* attribution = platform::Service<platform::Attribution>::Get();
    if (!attribution || !IsReportable(revenue)) {
        return;
    }
    const platform::AdRevenue record{.networkName = networkName.empty() ? "unknown" : networkName,
                                     .mediationNetwork = mediationNetwork,
                                     .currencyCode = currencyCode.empty() ? "USD" : currencyCode,
                                     .revenue = revenue};
    platform::Attribution::Values parameters{
        {"ad_unit", adUnitId}, {"ad_type", adFormat}, {"placement", placement}};
    // Leaves out parameters without text: with an empty placement, only the unit and the type can
    // go along.
    std::erase_if(parameters, [](const auto& parameter) { return parameter.second.empty(); });

    // A failure ends here as a warning, so a caller's later sinks still get their turn.
    try {
        attribution->LogAdRevenue(record, parameters);
    } catch (const std::exception& error) {
        engine::Log::Warning("[AppsFlyer] LogAdRevenue failed: {}", error.what());
    }
}

} // namespace tvk
