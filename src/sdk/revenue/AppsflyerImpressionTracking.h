#pragma once

#include "platform/Attribution.h"

namespace tvk {

// Reports an ad's revenue to AppsFlyer.
class AppsflyerImpressionTracking final {
public:
    // Neither negative nor infinite, and a number.
    static bool IsReportable(double revenue);

    static void LogRevenue(const std::string& networkName, const std::string& adUnitId,
                           const std::string& adFormat, double revenue,
                           const std::string& currencyCode, const std::string& placement,
                           platform::MediationNetwork mediationNetwork);
};

} // namespace tvk
