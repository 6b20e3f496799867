/*
 * Drives the reminder's life from the engine's lifecycle hooks: the first frame and each resume
 * stamp the session and cancel the pending reminder, while a pause or quit schedules it anew. The
 * first component created claims the static instance and subscribes to login, and teardown undoes
 * only what that one registered. A launch from the reminder is noted on the first frame but
 * reported later, once the splash is over.
 */
#include "services/notifications/NotificationManager.h"

#include "data/remote/FirebaseManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/time/WallClock.h"
#include "engine/values/Format.h"
#include "platform/Messaging.h"
#include "sdk/client/TVKClientBase.h"
#include "services/notifications/NotificationConfigSO.h"
#include "services/notifications/NotificationLoging.h"
#include "services/notifications/NotificationScheduler.h"
#include "services/tracking/TrackingManager.h"

using engine::DateTime;
using engine::Log;
using engine::Prefs;
using engine::WallClock;

namespace {

constexpr std::string_view FirstOpenKey = "notif_first_open";
constexpr std::string_view LastOpenKey = "notif_last_open";
constexpr std::string_view LegacyCleanedKey = "notif_legacy_non_afk_cleaned";

// Yields nothing for text that does not parse, a negative count or one above MaxTicks, so a
// damaged entry reads like a missing one and DateTime gets a value in range.
std::optional<DateTime> TryReadUtc(std::string_view key) {
    const std::optional<std::int64_t> ticks = engine::TryParseInt64(Prefs::GetString(key));
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime(*ticks, engine::DateTimeKind::Utc);
}

void WriteUtc(std::string_view key, DateTime utc) {
    Prefs::SetString(key, std::to_string(utc.Ticks()));
    Prefs::Flush();
}

} // namespace

void NotificationManager::Bootstrap() {
    if (!_instance) {
        engine::Scenes::Persistent().AddChild("NotificationManager").Add<NotificationManager>();
    }
}

void NotificationManager::OnCreated() {
    // A duplicate leaves before it subscribes or replaces _instance; OnDestroyed then ignores it,
    // so its end does not unhook the component in use.
    if (_instance) {
        Owner().Destroy();
        return;
    }
    _instance = this;
    Owner().KeepAcrossScenes();
    tvk::TVKClientBase::OnLoginSuccess.Add({this, &NotificationManager::OnTvkLoginSuccess});
}

void NotificationManager::OnFirstFrame() {
    StampSessionStart();
    // Without the local notification center the rest of the first frame is skipped, the permission
    // request included; the session has already been stamped by then.
    if (!NotificationScheduler::Initialize()) {
        Log::Warning("[Notification] bo qua notify vi init that bai.");
        return;
    }
    _openedFromNotification = NotificationScheduler::TryConsumeOpenedFromNotification();
    Log::Info(engine::Format(
        "[Notification] cold start tu notification — doi splash xong de track GPL_LogInNoti : {0}",
        _openedFromNotification));

    CleanLegacyNonAfkNotifications();
    NotificationScheduler::CancelAfkNotification();
    // Firebase may be ready before or after this frame. The early case is caught here, the late
    // one by OnFirebaseReady, and a second call of InitializeRemoteNotifications does nothing.
    if (FirebaseManager::IsInitialized()) {
        InitializeRemoteNotifications();
    }
    CaptureOpenedFcmIntent(nullptr);
    TrySyncTvkProperties();
    StartTask(RequestPermissionAfterPrivacyFlow());
}

void NotificationManager::OnPause(bool isPaused) {
    // Comes first so that the flag is set on the way out, and a push captured on the next resume
    // can be logged.
    NotificationLoging::OnPause(isPaused);
    if (isPaused) {
        ScheduleOnLeave();
        return;
    }
    StampSessionStart();
    NotificationScheduler::CancelAfkNotification();
    CaptureOpenedFcmIntent(nullptr);
    TrySyncTvkProperties();
    if (_remoteNotificationsInitialized) {
        FetchFcmToken();
    }
}

void NotificationManager::OnQuit() {
    ScheduleOnLeave();
}

void NotificationManager::OnDestroyed() {
    if (_instance != this) {
        return;
    }
    tvk::TVKClientBase::OnLoginSuccess.Remove({this, &NotificationManager::OnTvkLoginSuccess});
    auto* messaging = platform::Service<platform::Messaging>::Get();
    if (messaging && _remoteNotificationsInitialized) {
        messaging->onMessageReceived.Remove({this, &NotificationManager::OnMessageReceived});
        messaging->onTokenReceived.Remove({this, &NotificationManager::OnTokenReceived});
    }
    _instance = nullptr;
}

void NotificationManager::TryFlushLogInNotiTracking() {
    Log::Info("[Notification] TryFlushLogInNotiTracking");
    // Both flags change before the report, so repeated calls send it at most once for an instance,
    // and a normal launch sends nothing.
    if (!_instance || !_instance->_openedFromNotification || _instance->_logInNotiTracked) {
        return;
    }
    _instance->_openedFromNotification = false;
    _instance->_logInNotiTracked = true;
    TrackingManager::LogLogInNoti();
    Log::Info("[Notification] flush GPL_LogInNoti sau splash.");
}

void NotificationManager::StampSessionStart() {
    const DateTime now = WallClock::UtcNow();
    // The first-open time is written only while it is absent or unreadable; the last-open time is
    // overwritten at every start and resume.
    if (!TryReadUtc(FirstOpenKey)) {
        WriteUtc(FirstOpenKey, now);
    }
    WriteUtc(LastOpenKey, now);
}

void NotificationManager::CleanLegacyNonAfkNotifications() {
    if (Prefs::GetInt(LegacyCleanedKey) != 1) {
        NotificationScheduler::CancelLegacyNonAfkNotifications();
        Prefs::SetInt(LegacyCleanedKey, 1);
        Prefs::Flush();
    }
}

void NotificationManager::ScheduleOnLeave() {
    if (!NotificationScheduler::Initialize()) {
        return;
    }
    const NotificationConfigSO* config = NotificationConfigSO::Data();
    if (!config) {
        Log::Warning("[Notification] thieu NotificationConfigSO tai Resources/SO.");
        return;
    }
    // A pause followed by a quit comes here twice, so the earlier reminder is withdrawn before a
    // new one is timed from the present moment.
    NotificationScheduler::CancelAfkNotification();
    ScheduleAfkMaxNotification(*config, WallClock::Now());
}

void NotificationManager::ScheduleAfkMaxNotification(const NotificationConfigSO& config,
                                                     DateTime now) {
    const NotificationEntry* entry = config.FindEntry(NotificationConfigSO::AfkMaxId);
    const engine::TimeSpan delay = config.GetAfkMaxDelay();
    // With a minimum of 1 second, a configured delay of 0.5 schedules nothing, and a missing entry
    // ends the same way. The previous reminder is already cancelled at this point.
    if (!entry || delay.TotalSeconds() < NotificationScheduler::MinDelaySeconds) {
        return;
    }
    Log::Info(engine::Format("[Notification] Afk_Max fireIn={0:0.##}s", delay.TotalSeconds()));
    NotificationScheduler::Schedule(*entry, NotificationConfigSO::GetTitle(*entry),
                                    NotificationConfigSO::GetBody(*entry), now + delay);
}
