/*
 * Sends, cancels and recognises local notifications through one platform service. Scheduling and
 * cancelling first pass through Initialize, which registers the channel and remembers success in
 * _ready, so callers need no separate set-up. The query for a tapped reminder only reads _ready,
 * and answers no until an earlier call has succeeded.
 */
#include "services/notifications/NotificationScheduler.h"

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "engine/values/NumberText.h"
#include "platform/NotificationCenter.h"
#include "services/notifications/NotificationConfigSO.h"

using engine::Log;

namespace {

platform::NotificationCenter* Center() {
    return platform::Service<platform::NotificationCenter>::Get();
}

} // namespace

bool NotificationScheduler::Initialize() {
    if (_ready) {
        return true;
    }
    try {
        if (!Center() || !Center()->Initialize()) {
            Log::Warning("[Notification] AndroidNotificationCenter.Initialize that bai.");
            return false;
        }
        Center()->RegisterChannel(
            {.id = AndroidChannelId, .name = "Retention", .description = "Come-back reminders"});
        // Set only after the channel is registered: if that step throws, the flag stays false and
        // the next call repeats the whole set-up.
        _ready = true;
    } catch (const std::exception& error) {
        Log::Error("[Notification] Init Android that bai: {}", error.what());
    }
    return _ready;
}

bool NotificationScheduler::TryConsumeOpenedFromNotification() {
    try {
        // Testing _ready first keeps Center() from being dereferenced before a successful start.
        const auto opened = _ready ? Center()->LastOpened() : std::nullopt;
        // Both the id and the channel must match, so a tap on a notification with a legacy id such
        // as 1001 does not count as the reminder.
        return opened && opened->id == AfkNotificationId && opened->channel == AndroidChannelId;
    } catch (const std::exception& error) {
        Log::Warning("[Notification] GetLastNotificationIntent failed: {}", error.what());
        return false;
    }
}

void NotificationScheduler::Schedule(const NotificationEntry& entry, const std::string& title,
                                     const std::string& body, engine::DateTime fireTime) {
    if (!Initialize()) {
        return;
    }
    // Measured against the clock at this moment rather than trusted from the caller: a fire time
    // 0.4 seconds ahead, or one already past, is skipped, while one 5 seconds ahead is sent.
    const double secondsAhead = (fireTime - engine::WallClock::Now()).TotalSeconds();
    if (secondsAhead < MinDelaySeconds) {
        Log::Warning("[Notification] skip Id={} delay<{}s", entry.Id, MinDelaySeconds);
        return;
    }
    Log::Info("[Notification] schedule Id={} fireIn={}s title={}", entry.Id,
              engine::FormatNumber(secondsAhead, "0.##"), title);
    try {
        Center()->Send({.id = entry.NotificationId,
                        .channel = AndroidChannelId,
                        .title = title,
                        .text = body,
                        .fireTime = fireTime,
                        .intentData = entry.Id});
    } catch (const std::exception& error) {
        Log::Error("[Notification] Schedule Id={} that bai: {}", entry.Id, error.what());
    }
}

void NotificationScheduler::CancelAfkNotification() {
    Cancel(AfkNotificationId);
}

void NotificationScheduler::CancelLegacyNonAfkNotifications() {
    for (const int id : LegacyNonAfkIds) {
        Cancel(id);
    }
}

// Initialize runs on this path too, so a cancel can be the first call made; if it fails, nothing
// is cancelled.
void NotificationScheduler::Cancel(int id) {
    try {
        if (Initialize()) {
            Center()->Cancel(id);
        }
    } catch (const std::exception& error) {
        Log::Error("[Notification] Cancel Id={} that bai: {}", id, error.what());
    }
}

void NotificationScheduler::CancelAll() {
    try {
        if (Initialize()) {
            Center()->CancelAll();
        }
    } catch (const std::exception& error) {
        Log::Error("[Notification] CancelAll that bai: {}", error.what());
    }
}
