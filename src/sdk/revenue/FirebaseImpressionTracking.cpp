/*
 * Sends one ad_impression event to Firebase Analytics, or nothing while the service is missing or
 * the game has not declared Firebase ready.
 */
#include "sdk/revenue/FirebaseImpressionTracking.h"

#include "engine/log/Log.h"
#include "platform/Firebase.h"
#include "platform/Service.h"

namespace tvk {

void FirebaseImpressionTracking::LogImpression(const std::string& adPlatform,
                                               const std::string& adSource,
                                               const std::string& adUnitName,
                                               const std::string& adFormat, double revenue,
                                               const std::string& currencyCode) {
    auto* analytics = platform::Service<platform::FirebaseAnalytics>::Get();
    // The service is tested first, so the game's delegate is asked only when there is something to
    // log to.
    if (!analytics || !isFirebaseReady()) {
        return;
    }
    try {
        // The revenue goes as a number, not as text, with its currency beside it, which Firebase
        // needs to count the value as revenue.
        analytics->LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                              {"ad_source", adSource},
                                              {"ad_unit_name", adUnitName},
                                              {"ad_format", adFormat},
                                              {"value", revenue},
                                              {"currency", currencyCode}});
    } catch (const std::exception& error) {
        // The exception is not passed on, so a failed event cannot stop the caller's other
        // reports.
        engine::Log::Warning("Firebase ad_impression log failed: {}", error.what());
    }
}

} // namespace tvk
