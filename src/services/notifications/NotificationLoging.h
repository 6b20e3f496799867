#pragma once

#include "platform/Messaging.h"

#include <string>

// Tells the backend of a tapped push, at most once for each start or return from the background.
class NotificationLoging final {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() { isLaunchFromBackground = true; }
    // The fields by which a push of one of the game's campaigns is known.
    static constexpr char TypeKey[] = "type";
    static constexpr char CampaignKey[] = "campaignId";
    static constexpr char PushType[] = "fcm";

    NotificationLoging() = delete;

    static void OnPause(bool isPaused);
    static void LogNotificationData(const platform::PushData& data);
    static std::string DictToJson(const platform::PushData& data);

private:
    static inline bool isLaunchFromBackground = true;
};
