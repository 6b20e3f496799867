/*
 * Turns an opened campaign push into one analytics event, guarded by a flag that starts true, is
 * set again by each pause and is spent by the next log call.
 */
#include "services/notifications/NotificationLoging.h"

#include "engine/values/Json.h"
#include "sdk/analytics/TVKAnalytics.h"

using platform::FindValue;

void NotificationLoging::OnPause(bool isPaused) {
    if (isPaused) {
        isLaunchFromBackground = true;
    }
}

void NotificationLoging::LogNotificationData(const platform::PushData& data) {
    // The flag is spent even when the push then fails the campaign check below.
    if (!std::exchange(isLaunchFromBackground, false)) {
        return;
    }
    const std::optional<std::string> campaignId = FindValue(data, CampaignKey);
    if (campaignId && FindValue(data, TypeKey) == PushType) {
        tvk::TVKAnalytics::LogEvent("fcm_notification_click_log",
                                    {{CampaignKey, *campaignId}, {"data", DictToJson(data)}});
    }
}

std::string NotificationLoging::DictToJson(const platform::PushData& data) {
    return engine::Json(engine::Json::Object(data.begin(), data.end())).ToString();
}
