/*
 * Carries the push token and the opened campaign push to the TVK backend, holding both until a
 * login makes sending possible. Tokens come from a fetch or a messaging event and meet in
 * OnFcmTokenAvailable, while opened pushes are recognised by the launch intent and parked in
 * _pendingOpenedPush. TrySyncTvkProperties is the common outlet, run after a login, a resume, a
 * new token or a permission answer, so what one call has to hold back a later one can send.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/log/Log.h"
#include "platform/Messaging.h"
#include "sdk/client/TVKClientBase.h"
#include "sdk/services/TVKUser.h"
#include "services/notifications/NotificationLoging.h"

using engine::Log;
using platform::FindValue;
using MessagingService = platform::Service<platform::Messaging>;

namespace {

// The backend's campaigns are written in English only.
constexpr char PushLanguage[] = "en";

bool IsTvkLoggedIn() {
    const auto* client = tvk::TVKClientBase::GetInstance();
    return client && client->IsLoggedIn();
}

void SetUserProperty(tvk::PropertyPreset preset, const std::string& value) {
    tvk::TVKUser::SetUserProperties(std::vector{tvk::Property(preset, value)});
}

// A read that throws is treated like having no intent, so the caller simply captures nothing.
std::optional<platform::LaunchIntent> ReadIntent() {
    try {
        auto* messaging = MessagingService::Get();
        return messaging ? messaging->CurrentIntent() : std::nullopt;
    } catch (const std::exception& error) {
        Log::Warning("[Notification] khong doc duoc FCM open intent: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

void NotificationManager::OnFirebaseReady() {
    if (_instance) {
        _instance->InitializeRemoteNotifications();
    }
}

void NotificationManager::InitializeRemoteNotifications() {
    auto* messaging = MessagingService::Get();
    // The service is tested first, so a missing one leaves the flag false and a later call can try
    // again. Once the flag is set, the handlers are not added twice.
    if (!messaging || std::exchange(_remoteNotificationsInitialized, true)) {
        return;
    }
    messaging->onMessageReceived.Add({this, &NotificationManager::OnMessageReceived});
    messaging->onTokenReceived.Add({this, &NotificationManager::OnTokenReceived});
    FetchFcmToken();
}

void NotificationManager::FetchFcmToken() {
    if (auto* messaging = MessagingService::Get()) {
        messaging->RequestToken({this, &NotificationManager::OnTokenFetched});
    }
}

void NotificationManager::OnTokenFetched(const std::optional<std::string>& token) {
    if (!token || token->empty()) {
        Log::Warning("[Notification] khong lay duoc FCM token.");
        return;
    }
    OnFcmTokenAvailable(*token);
}

void NotificationManager::OnTokenReceived(const std::string& token) {
    OnFcmTokenAvailable(token);
}

void NotificationManager::OnFcmTokenAvailable(const std::string& token) {
    if (!token.empty()) {
        _fcmToken = token;
        TrySyncTvkProperties();
    }
}

void NotificationManager::OnMessageReceived(const PushData& data) {
    CaptureOpenedFcmIntent(&data);
}

void NotificationManager::OnTvkLoginSuccess() {
    // The login may belong to another account, so the record of what was sent is cleared and both
    // properties go out again.
    _languageSentToTvk = false;
    _tokenSentToTvk.clear();
    TrySyncTvkProperties();
}

void NotificationManager::TrySyncTvkProperties() {
    if (!IsTvkLoggedIn()) {
        return;
    }
    if (!std::exchange(_languageSentToTvk, true)) {
        SetUserProperty(tvk::PropertyPreset::lang, PushLanguage);
        Log::Info("[Notification] da gui yeu cau cap nhat TVK lang=en.");
    }
    // Placed ahead of the token check because an opened push needs only the login, not the
    // permission or a token.
    TryLogOpenedFcmPush();
    // After token A has been sent, further calls with A send nothing, while a new token B goes
    // out. A token fetched before the permission is granted waits in _fcmToken.
    if (HasOsPermission() && !_fcmToken.empty() && _fcmToken != _tokenSentToTvk) {
        SetUserProperty(tvk::PropertyPreset::fcmToken, _fcmToken);
        _tokenSentToTvk = _fcmToken;
        Log::Info("[Notification] da gui yeu cau cap nhat FCM token len TVK.");
    }
}

void NotificationManager::CaptureOpenedFcmIntent(const PushData* receivedData) {
    const std::optional<platform::LaunchIntent> intent = ReadIntent();
    if (!intent) {
        return;
    }
    const std::string type = FindValue(intent->extras, NotificationLoging::TypeKey).value_or("");
    const std::string campaignId =
        FindValue(intent->extras, NotificationLoging::CampaignKey).value_or("");
    if (type != NotificationLoging::PushType || campaignId.empty()) {
        return;
    }
    // A message that merely arrives while the game runs is not the one that opened it.
    if (receivedData && FindValue(*receivedData, NotificationLoging::CampaignKey) != campaignId) {
        return;
    }
    // The same intent may still be current at the next resume; its hash then equals the stored one
    // and it is not captured twice. An intent with another hash takes its place.
    if (std::exchange(_lastHandledFcmIntentHash, intent->hashCode) == intent->hashCode) {
        return;
    }
    // A received message is kept whole. From the intent alone only the type and campaign id are
    // kept, so the logged data then holds just those two fields.
    _pendingOpenedPush = receivedData ? *receivedData
                                      : PushData{{NotificationLoging::TypeKey, type},
                                                 {NotificationLoging::CampaignKey, campaignId}};
    TryLogOpenedFcmPush();
}

void NotificationManager::TryLogOpenedFcmPush() {
    if (_pendingOpenedPush && IsTvkLoggedIn()) {
        // The push is dropped afterwards even if the background flag kept LogNotificationData from
        // sending it, so it is not tried again.
        NotificationLoging::LogNotificationData(*_pendingOpenedPush);
        Log::Info("[Notification] da chuyen su kien mo FCM notification cho TVK.");
        _pendingOpenedPush.reset();
    }
}
