/*
 * Turns game progress, resources, funnels, counters and play time into named events with
 * parameters. The typed methods build a parameter list and pass it to LogEvent, which adds the SDK
 * version and the time and puts the event in the client's queue. The forms without a duration
 * first take one from the shared stopwatches, so they depend on an earlier call with the start
 * status for the same level or task. SessionTimeLog is the exception: it sends a web request
 * directly instead of queuing an event.
 */
#include "sdk/analytics/TVKAnalytics.h"

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "sdk/client/TVKClientBase.h"
#include "sdk/requests/DomainHelper.h"
#include "sdk/stopwatches/Stopwatches.h"

namespace tvk {
namespace {

using engine::EnumName;
using engine::Log;
using engine::WallClock;

// Logs the error itself, so a caller that gets false has only to return.
bool CheckTaskName(const std::string& taskName) {
    if (engine::IsBlank(taskName)) {
        Log::Error("taskName is null or empty!!");
        return false;
    }
    return true;
}

// In the order in which the names first appear.
std::vector<CounterItem> SumByName(const std::vector<CounterItem>& counters) {
    std::vector<CounterItem> sums;
    for (const CounterItem& counter : counters) {
        // A linear search keeps the order of first appearance, which a map sorted by name would
        // lose. For example, coin 2, gem 1, coin 3 becomes coin 5, gem 1.
        const auto sum = std::ranges::find(sums, counter.paramterName, &CounterItem::paramterName);
        if (sum == sums.end()) {
            // Stores a copy, so the additions below change the sums and leave the caller's
            // counters as they were.
            sums.push_back(counter);
        } else {
            sum->value += counter.value;
        }
    }
    return sums;
}

} // namespace

// The common way into the queue for every event. A blank name drops the whole event, whereas a
// parameter without a name is left out and the rest is still sent. The version is added ahead of
// the caller's parameters and the time after them.
void TVKAnalytics::LogEvent(Text eventName, const std::vector<Parameter>& parameters) {
    if (engine::IsBlank(eventName)) {
        Log::Error("eventName is null or empty!!");
        return;
    }
    EventItem item(eventName);
    item.AddParameter({"sdkVersion", GetTvkSDKVersion()});
    for (const Parameter& parameter : parameters) {
        if (parameter.name.empty()) {
            Log::Error("Parameter name is null or empty!!");
        } else {
            item.AddParameter(parameter);
        }
    }
    // Server time is used when there is a client; before that the device's own clock stands in, so
    // an event can be logged without a client.
    const TVKClientBase* client = TVKClientBase::GetInstance();
    const engine::DateTime now = client ? client->GetServerUtcTime() : WallClock::UtcNow();
    item.AddParameter({"utcTime", now.Ticks()});
    // The item is moved into the queue and must not be used after this line.
    TVKClientBase::AddLogRequestToQueue(std::move(item));
}

// Takes the duration as given and leaves the stopwatches alone, so a caller that measures its own
// time needs no start call.
void TVKAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration,
                            Text group, Text userType, Text subGroup) {
    OnMainLevelLog.Raise(currentLevel, levelStatus);
    LogEvent("level_log", {{"currentLevel", currentLevel},
                           {"levelStatus", EnumName(levelStatus)},
                           {"duration", duration},
                           {"group", group},
                           {"subGroup", subGroup},
                           {"userType", userType}});
}

// A start begins the stopwatch and reports a duration of 0. The other statuses, win, lose and
// quit, all end it and report what it measured.
void TVKAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group,
                            Text userType, Text subGroup) {
    int duration = 0;
    if (levelStatus == LevelTrackingStatus::start) {
        TVKLevelDuration::StartLevel(currentLevel);
    } else {
        duration = TVKLevelDuration::EndLevel(currentLevel);
    }
    // The int argument selects the form above, which raises the event for listeners and does the
    // logging.
    LevelLog(currentLevel, levelStatus, duration, group, userType, subGroup);
}

void TVKAnalytics::LevelLogForMiniGame(Text miniGameName, Text levelName,
                                       LevelTrackingStatus levelStatus, int duration, Text group,
                                       Text userType, Text subGroup, Text mainLevel) {
    OnMiniGameLevelLog.Raise(miniGameName, levelName, levelStatus);
    LogEvent("level_log_for_mini_game", {{"gameName", miniGameName},
                                         {"mainLevel", mainLevel},
                                         {"levelName", levelName},
                                         {"levelStatus", EnumName(levelStatus)},
                                         {"duration", duration},
                                         {"group", group},
                                         {"subGroup", subGroup},
                                         {"userType", userType}});
}

// Works like the LevelLog form without a duration, but the stopwatch is found by mini-game and
// level name together, so both must match those given at the start.
void TVKAnalytics::LevelLogForMiniGame(Text miniGameName, Text levelName,
                                       LevelTrackingStatus levelStatus, Text group, Text userType,
                                       Text subGroup, Text mainLevel) {
    int duration = 0;
    if (levelStatus == LevelTrackingStatus::start) {
        TVKLevelMiniGameDuration::StartLevel(miniGameName, levelName);
    } else {
        duration = TVKLevelMiniGameDuration::EndLevel(miniGameName, levelName);
    }
    LevelLogForMiniGame(miniGameName, levelName, levelStatus, duration, group, userType, subGroup,
                        mainLevel);
}

// Sends nothing when the task name is blank. The status goes by name and the duration is not
// checked.
void TVKAnalytics::TaskQuestLog(Text targetLevel, Text taskName, int taskPriority,
                                TaskQuestStatus status, int duration, Text group, Text userType,
                                Text subGroup) {
    if (!CheckTaskName(taskName)) {
        return;
    }
    LogEvent("task_quest_log", {{"targetLevel", targetLevel},
                                {"taskName", taskName},
                                {"taskPriority", taskPriority},
                                {"status", EnumName(status)},
                                {"duration", duration},
                                {"group", group},
                                {"subGroup", subGroup},
                                {"userType", userType}});
}

void TVKAnalytics::TaskQuestLog(Text targetLevel, Text taskName, int taskPriority,
                                TaskQuestStatus status, Text group, Text userType, Text subGroup) {
    // Checked here as well as in the form below it calls, so that a blank name never reaches the
    // stopwatches.
    if (!CheckTaskName(taskName)) {
        return;
    }
    if (status == TaskQuestStatus::start) {
        TVKTaskQuestDuration::StartTask(taskName);
    }
    // Read after a start and before a removal: a start needs its stopwatch in place first, and a
    // finished task would otherwise lose its time before it is reported. The candone status only
    // reads, so the later done still counts from the same start.
    const int duration = TVKTaskQuestDuration::GetTaskDuration(taskName);
    if (status == TaskQuestStatus::done) {
        TVKTaskQuestDuration::RemoveTask(taskName);
    }
    TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
}

void TVKAnalytics::ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source,
                               Text sourceDetail, std::int64_t amount, Text group, Text userType,
                               Text subGroup) {
    // The flow type goes as a number, 1 for earn and 2 for spend, unlike the level and task
    // statuses, which go by name.
    LogEvent("resource_log", {{"targetLevel", targetLevel},
                              {"flowType", static_cast<int>(flowType)},
                              {"currency", currency},
                              {"source", source},
                              {"sourceDetail", sourceDetail},
                              {"amount", amount},
                              {"group", group},
                              {"subGroup", subGroup},
                              {"userType", userType}});
}

// The sub-group comes before the user type here. Both are text, so swapped arguments would compile
// and be reported under the wrong names.
void TVKAnalytics::FunnelLog(Text funnelName, int priority, Text actionName, Text group,
                             Text subGroup, Text userType) {
    LogEvent("funnel_log", {{"funnelName", funnelName},
                            {"actionName", actionName},
                            {"priority", priority},
                            {"group", group},
                            {"subGroup", subGroup},
                            {"userType", userType}});
}

void TVKAnalytics::CounterLog(const std::vector<CounterItem>& counters, Text counterType,
                              Text group, Text subGroup, Text userType, Text mainLevel) {
    std::vector<Parameter> parameters = {{"counterType", counterType},
                                         {"group", group},
                                         {"subGroup", subGroup},
                                         {"userType", userType},
                                         {"mainLevel", mainLevel}};
    // Each distinct counter becomes one parameter after the five fixed ones. With no counters, the
    // event still goes out with those five.
    for (const CounterItem& sum : SumByName(counters)) {
        parameters.push_back(sum.ToParamter());
    }
    LogEvent("counter_log", parameters);
}

void TVKAnalytics::NotificationLocalClickLog(Text channelId, Text notificationId, Text data,
                                             Text title,
                                             std::optional<engine::DateTime> deliverTime) {
    // Converted to UTC so that it can be compared with the click time, which is UTC too. It is
    // sent as text, because a missing delivery time is reported as an empty string.
    const std::string pushTime = deliverTime ? std::to_string(deliverTime->ToUtc().Ticks()) : "";
    LogEvent("notification_local_click", {{"channelId", channelId},
                                          {"notificationId", notificationId},
                                          {"data", data},
                                          {"title", title},
                                          {"pushTime", pushTime},
                                          {"clickTime", WallClock::UtcNow().Ticks()}});
}

// Needs both texts. The label is checked first, so when both are empty only the label's error is
// logged. The content is not parsed here.
void TVKAnalytics::LogUserData(Text label, Text jsonContent) {
    if (label.empty()) {
        Log::Error("the label is Null or Empty");
    } else if (jsonContent.empty()) {
        Log::Error("the jsonContent is Null or Empty");
    } else {
        LogEvent("user_data_log", {{"label", label}, {"content", jsonContent}});
    }
}

void TVKAnalytics::TimePlayRealTimeLog(float timePlay) {
    // Drops the fraction: 59.9 is reported as 59, and 0.9 becomes 0 and sends nothing.
    const int seconds = static_cast<int>(timePlay);
    if (seconds >= 1) {
        Log::Info("TimePlayRealTimeLog: {0}", seconds);
        LogEvent("time_play_realtime_log", {{"duration", seconds}});
    }
}

void TVKAnalytics::SessionTimeLog(bool isNewUser) {
    const int duration = TVKSessionTime::GetDuration();
    // A duration below 1 is not worth a request, and without a client none is started.
    if (duration < 1 || !TVKClientBase::GetInstance()) {
        return;
    }
    const bool isFirst = TVKSessionTime::IsFirstSessionTime() && isNewUser;
    // Fills the two places in the address in order: a duration of 90 in a new user's first session
    // gives duration=90 and isFirstSessionTime=True.
    const std::string url = FillUrl(LogSessionTimeUrl(), duration, isFirst ? "True" : "False");
    TVKClientBase::StartRequest<std::string>(RequestInfo::Get(url), nullptr, nullptr, true);
}

std::string TVKAnalytics::LogSessionTimeUrl() {
    // Returns a pattern with {0} and {1} still in it, which must be filled before use.
    return DomainHelper::FormatUrl(
        DomainHelper::DomainSessionTime(),
        "/api/analytic/log/sessiontime?duration={0}&isFirstSessionTime={1}");
}

std::string TVKAnalytics::GetTvkSDKVersion() {
    return SdkVersionText;
}

// Builds a new map on each call. Some events logged here, such as user_data_log and
// time_play_realtime_log, have no entry, so a lookup must allow for a missing name.
std::map<std::string, EventType> TVKAnalytics::InitEventType() {
    using enum EventType;
    return {
        {"level_log", SendBatch},        {"level_log_for_mini_game", SendBatch},
        {"task_quest_log", SendBatch},   {"ad_impression_log", SendBatch},
        {"ads_log", SendBatch},          {"resource_log", SendBatch},
        {"session_time_log", SendBatch}, {"funnel_log", SendNow},
        {"counter_log", SendNow},        {"notification_local_click", SendNow},
    };
}

} // namespace tvk
