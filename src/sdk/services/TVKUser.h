#pragma once

#include "sdk/wire/Errors.h"
#include "sdk/wire/Property.h"
#include "sdk/wire/SdkInfo.h"

namespace tvk {

// The player's record at the backend. Writes wait for a login and a network, and leave one by one
// in the order in which they were made; one that fails is not repeated. Reads do not wait.
class TVKUser final {
public:
    // A query's values go in through FillUrl.
    static std::string PropertyUrl() { return MainUrl("/api/user/set"); }
    static std::string SetDataUrl() { return MainUrl("/api/user/set/custom/data"); }
    static std::string SetFcmTokenUrl() { return MainUrl("/api/user/set/fcmtoken"); }
    static std::string GetDataUrl() { return MainUrl("/api/user/get/custom/data?keys={0}"); }
    static std::string GetPropertyUrl() { return MainUrl("/api/user/properties?fields={0}"); }
    static std::string LogInstallReferrerUrl() {
        return MainUrl("/api/user/log/referrer?referrer={0}");
    }
    static std::string UpdateUATrackingUrl() {
        return MainUrl("/api/user/update/ua-tracking"
                       "?installChannel={0}&campaign={1}&userClassify={2}");
    }
    static std::string UpdateInstallChannelUrl() {
        return MainUrl("/api/user/update/install-channel?installChannel={0}&userClassify={1}");
    }
    static std::string GetInviteCodeUrl() { return GameUrl("/api/user/inviteCode"); }
    static std::string GetInviteCountUrl() { return GameUrl("/api/user/inviteCount"); }
    static std::string GetInviteLinkUrl() { return GameUrl("/api/user/inviteLink"); }

    // Writing. A name or an avatar may not hold "|".
    static void SetUserProperties(const std::vector<Property>& properties);
    static void SetUserProperties(const NamedValues& properties);
    static void SetCustomData(const NamedValues& data);
    static void SetCustomData(const std::string& json);

    // The push token. When it has to wait, that is reported as an error, yet it is sent later.
    static void SetFcmToken(const std::string& token, engine::Callback<> onCompleted = {},
                            ErrorCallback errorCallBack = {});
    static void SendFcmTokenFromCache();
    static std::string GetFcmToken();
    static void SaveFcmToken(const std::string& token);

    // Reading. No fields means all of them.
    static void GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                              ErrorCallback errorCallBack);
    static void GetProperties(engine::Callback<const UserProperties&> onSuccess,
                              ErrorCallback errorCallBack);
    static void GetCustomData(const std::vector<std::string>& keys, TextCallback onSuccess,
                              ErrorCallback errorCallBack = {});

    // Where the player came from.
    static void UpdateInstallChannel(const std::string& installChannel,
                                     const std::string& userClassify,
                                     ErrorCallback errorCallBack = {});
    static void UpdateUATracking(const std::string& installChannel, const std::string& campaign,
                                 const std::string& userClassify, ErrorCallback errorCallBack = {});
    // Empty for a text that is no link or names no referrer.
    static std::string GetReferrer(const std::string& link);
    static void LogInstallReferrer(const std::string& referrer);
    // Once in a run, and only while logged in.
    static void SendDeepLink(const std::string& deepLink);

    // Invitations. A failure is not called back.
    static void GetInviteCode(TextCallback onComplete);
    static void GetInviteCount(engine::Callback<int> onComplete);
    static void GetInviteLink(TextCallback onComplete);
    static std::string GetInviteReferrerCode(const std::string& inviteCode);
    static void GetInviteReferrerCode(TextCallback onComplete);

    // Drops the writes that wait for a login.
    static void ResetStatics();

private:
    static std::string MainUrl(std::string_view path);
    static std::string GameUrl(std::string_view path);
};

} // namespace tvk
