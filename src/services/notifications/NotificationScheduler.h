#pragma once

#include "engine/values/DateTime.h"

#include <array>
#include <string>

struct NotificationEntry;

// The game's way to the phone's local notifications. Every failure is logged and goes no further.
class NotificationScheduler final {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() { _ready = false; }
    static constexpr char AndroidChannelId[] = "retention";
    static constexpr int AfkNotificationId = 3001;
    // What earlier versions scheduled.
    static constexpr std::array LegacyNonAfkIds{1001, 1002, 1003, 1004, 1005, 1006,
                                                2001, 2002, 2003, 2004, 2005};
    static constexpr int MinDelaySeconds = 1;

    NotificationScheduler() = delete;

    // Tries again on every call until it has succeeded.
    static bool Initialize();
    static bool IsReady() { return _ready; }

    // Whether the player opened the game by tapping the come-back reminder.
    static bool TryConsumeOpenedFromNotification();

    // The fire time is local.
    static void Schedule(const NotificationEntry& entry, const std::string& title,
                         const std::string& body, engine::DateTime fireTime);
    static void CancelAfkNotification();
    static void CancelLegacyNonAfkNotifications();
    static void CancelAll();

private:
    static void Cancel(int id);

    static inline bool _ready = false;
};
