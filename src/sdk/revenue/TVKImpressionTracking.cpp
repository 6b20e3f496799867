/*
 * Forwards an ad's revenue to the in-house analytics log along with what the sources say about the
 * player, and reports the plugin's version.
 */
#include "sdk/revenue/TVKImpressionTracking.h"

#include "sdk/analytics/TVKAnalytics.h"
#include "sdk/client/TVKClientBase.h"

namespace tvk {

void TVKImpressionTracking::LogImpression(const std::string& adPlatform,
                                          const std::string& adSource, const std::string& adFormat,
                                          double revenue, const std::string& adUnitId,
                                          const TrackingSources& sources) {
    if (!sources.getTargetLevel) {
        return;
    }
    const std::string noPlacement;
    // The sources are called at this point, so the log gets the player's state at the time of the
    // impression.
    TVKAnalytics::AdImpressionLog(sources.getTargetLevel(), adPlatform, adSource, adFormat, revenue,
                                  adUnitId, noPlacement, sources.getGroup(), sources.getUserType(),
                                  sources.getSubGroup());
}

void TVKImpressionTracking::PluginInfo() {
    // Without a client the version is not sent, and nothing here tries again.
    if (TVKClientBase* client = TVKClientBase::GetInstance()) {
        client->SendSdkInfo("log Impression", GetPluginVersion());
    }
}

} // namespace tvk
