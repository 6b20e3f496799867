/*
 * Cuts the AdMob tuning out of a configuration's data as JSON text, and completes a newly arrived
 * tuning from the one in force.
 */
#include "sdk/ads/admob/AdmobConfig.h"

#include "engine/values/Json.h"

#include <algorithm>

namespace tvk {

std::optional<std::string> AdmobConfig::FindSection(const std::optional<std::string>& configData) {
    if (!configData || configData->empty()) {
        return std::nullopt;
    }
    const engine::Json data = engine::Json::Parse(*configData);
    const engine::Json& section = data["admobConfig"];
    if (section.IsNull()) {
        return std::nullopt;
    }
    // The object may have been written as a text.
    const std::string json = section.IsString() ? section.AsString() : section.ToString();
    return json.empty() ? std::nullopt : std::optional(json);
}

AdmobConfig MergeAdmobConfig(const AdmobConfig& current, AdmobConfig incoming) {
    // Takes a pointer to member, so one test serves optionals of different types. Only absence
    // counts: an incoming false is kept.
    const auto keepIfAbsent = [&](auto field) {
        if (!(incoming.*field)) {
            incoming.*field = current.*field;
        }
    };
    keepIfAbsent(&AdmobConfig::isAutoLoadRewardVideo);
    keepIfAbsent(&AdmobConfig::isAutoLoadInterstitial);
    keepIfAbsent(&AdmobConfig::adUnitConfig);
    // A retryDelay of 0 or -3 becomes 1, so powers of it stay positive.
    incoming.retryDelay = std::max(1, incoming.retryDelay);
    return incoming;
}

} // namespace tvk
