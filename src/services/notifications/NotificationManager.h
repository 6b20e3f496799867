#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NotificationConfigSO;

namespace engine {
class DateTime;
}

// Everything about notifications: the come-back reminder, the permission and its soft prompt, the
// push token, and the report of a launch from either kind. It lives for the whole run.
class NotificationManager final : public engine::Component {
public:
    // Before the first scene.
    static void Bootstrap();
    static NotificationManager* Instance() { return _instance.Get(); }

    static void OnFirebaseReady();
    // Once the splash is over, reports a launch from the come-back reminder.
    static void TryFlushLogInNotiTracking();

    static bool HasOsPermission();

    // The game's own question, asked once before the system's is asked again.
    static bool ShouldOfferSoftPromptAfterAfk();
    // Calls back when the prompt has hidden, or at once when there is none to show.
    static void TryShowSoftPromptAfterAfk(engine::Callback<> onClosed);
    static void RequestOsPermissionFromSoftPrompt(engine::Callback<> onFinished = {});
    static void MarkSoftPromptFinished();
    static bool IsSoftPromptDone();

private:
    using PushData = std::vector<std::pair<std::string, std::string>>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    void OnDestroyed() override;

    // The come-back reminder.
    static void StampSessionStart();
    static void CleanLegacyNonAfkNotifications();
    static void ScheduleOnLeave();
    static void ScheduleAfkMaxNotification(const NotificationConfigSO& config,
                                           engine::DateTime now);

    // The permission.
    engine::Task RequestPermissionAfterPrivacyFlow();
    void TryRequestPermission(float delaySeconds);
    engine::Task RequestPermission(float delaySeconds, bool marksPrompted);
    engine::Task RequestSoftPermission(engine::Callback<> onFinished);

    // Pushes.
    void InitializeRemoteNotifications();
    void FetchFcmToken();
    void OnTokenFetched(const std::optional<std::string>& token);
    void OnTokenReceived(const std::string& token);
    void OnFcmTokenAvailable(const std::string& token);
    void OnMessageReceived(const PushData& data);
    void OnTvkLoginSuccess();
    void TrySyncTvkProperties();
    void CaptureOpenedFcmIntent(const PushData* receivedData);
    void TryLogOpenedFcmPush();

    static inline engine::Ref<NotificationManager> _instance;

    bool _permissionRequested = false;
    bool _softPermissionRoutineRunning = false;
    bool _openedFromNotification = false;
    bool _logInNotiTracked = false;
    bool _remoteNotificationsInitialized = false;
    bool _languageSentToTvk = false;
    std::string _fcmToken;
    std::string _tokenSentToTvk;
    std::optional<std::int32_t> _lastHandledFcmIntentHash;
    std::optional<PushData> _pendingOpenedPush;
};
