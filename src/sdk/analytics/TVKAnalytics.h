#pragma once

#include "engine/values/DateTime.h"
#include "sdk/analytics/AdEnums.h"
#include "sdk/utilities/ConcurrentEvent.h"
#include "sdk/wire/EventItem.h"

#include <map>

namespace tvk {

ENGINE_ENUM(LevelTrackingStatus, start = 0, win = 1, lose = 2, quit = 3);

ENGINE_ENUM(TaskQuestStatus, start = 0, candone = 1, done = 2);

enum class FlowType { earn = 1, spend = 2 };
enum class EventType { SendNow = 0, SendBatch = 1 };

// Builds analytics events and queues them. Nothing here blocks or needs a login.
//
// Mind the order of the closing arguments: FunnelLog and CounterLog take the sub-group before the
// user type, and all others after it.
class TVKAnalytics final {
public:
    using Text = const std::string&;

    // Raised before the event is built.
    static inline ConcurrentEvent<Text /*level*/, LevelTrackingStatus> OnMainLevelLog;
    static inline ConcurrentEvent<Text /*miniGame*/, Text /*level*/, LevelTrackingStatus>
        OnMiniGameLevelLog;
    static inline ConcurrentEvent<Text /*targetLevel*/, Text /*adType*/> OnAdimpressionLog;

    static void LogEvent(Text eventName, const std::vector<Parameter>& parameters = {});

    // Progress. The forms without a duration measure it from the matching start.
    static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration,
                         Text group = {}, Text userType = {}, Text subGroup = {});
    static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group = {},
                         Text userType = {}, Text subGroup = {});
    static void LevelLogForMiniGame(Text miniGameName, Text levelName,
                                    LevelTrackingStatus levelStatus, int duration, Text group = {},
                                    Text userType = {}, Text subGroup = {}, Text mainLevel = {});
    static void LevelLogForMiniGame(Text miniGameName, Text levelName,
                                    LevelTrackingStatus levelStatus, Text group = {},
                                    Text userType = {}, Text subGroup = {}, Text mainLevel = {});
    static void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority,
                             TaskQuestStatus status, int duration, Text group = {},
                             Text userType = {}, Text subGroup = {});
    static void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority,
                             TaskQuestStatus status, Text group = {}, Text userType = {},
                             Text subGroup = {});

    static void ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source,
                            Text sourceDetail, std::int64_t amount, Text group = {},
                            Text userType = {}, Text subGroup = {});
    static void FunnelLog(Text funnelName, int priority, Text actionName, Text group = {},
                          Text subGroup = {}, Text userType = {});
    // Counters of the same name are summed.
    static void CounterLog(const std::vector<CounterItem>& counters, Text counterType,
                           Text group = {}, Text subGroup = {}, Text userType = {},
                           Text mainLevel = {});
    // The delivery time is local.
    static void NotificationLocalClickLog(Text channelId, Text notificationId, Text data,
                                          Text title, std::optional<engine::DateTime> deliverTime);
    static void LogUserData(Text label, Text jsonContent);

    // Ads.
    static void AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType,
                                double value, Text adUnitId, Text placement, Text group = {},
                                Text userType = {}, Text subGroup = {});
    static void AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, Text adType,
                                double value, Text adUnitId, Text placement, Text group = {},
                                Text userType = {}, Text subGroup = {});
    static void AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource,
                                AdType adType, double value, Text group = {}, Text userType = {},
                                Text subGroup = {});
    static void AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                       AdActionType actionType, Text subGroup = {});
    static void AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType,
                       AdActionType actionType, Text subGroup = {});

    // Play time. The session report is a request of its own, and is lost without a login.
    static void TimePlayRealTimeLog(float timePlay);
    static void SessionTimeLog(bool isNewUser);
    static std::string LogSessionTimeUrl();

    static std::string GetTvkSDKVersion();
    // How urgent each kind of event is. All of them go through the same queue nevertheless.
    static std::map<std::string, EventType> InitEventType();
};

} // namespace tvk
