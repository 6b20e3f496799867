#include "sdk/revenue/AdmobImpression.h"

#include "engine/log/Log.h"
#include "sdk/revenue/AppsflyerImpressionTracking.h"
#include "sdk/revenue/FirebaseImpressionTracking.h"
#include "sdk/revenue/TVKImpressionTracking.h"

namespace tvk {

namespace {

constexpr char Platform[] = "Google AdMob";

} // namespace

std::optional<std::string> AdmobImpression::TryGetSource(const platform::AdMobAd* ad) {
    if (!ad) {
        return std::nullopt;
    }
    const auto response = ad->ResponseInfo();
    if (!response || !response->loadedAdapter) {
        return std::nullopt;
    }
    try {
        return response->loadedAdapter->SourceName();
    } catch (const std::exception& error) {
        engine::Log::Error("Get AdsSourceName Error: {}", error.what());
        return "na";
    }
}

void AdmobImpression::LogFirebaseImpression() const {
    FirebaseImpressionTracking::LogImpression(Platform, adSource, std::string(kind.adUnitName),
                                              std::string(kind.format), revenue, currencyCode);
}

void AdmobImpression::LogAppsflyerRevenue(const std::string& placement) const {
    AppsflyerImpressionTracking::LogRevenue(adSource, adUnitId, std::string(kind.format), revenue,
                                            currencyCode, placement,
                                            platform::MediationNetwork::GoogleAdMob);
}

void AdmobImpression::LogTVKImpression(const TrackingSources& sources) const {
    TVKImpressionTracking::LogImpression(Platform, adSource, std::string(kind.format), revenue,
                                         adUnitId, sources);
}

} // namespace tvk
