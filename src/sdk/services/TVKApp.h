#pragma once

#include "sdk/wire/AppInfo.h"
#include "sdk/wire/Errors.h"
#include "sdk/wire/SdkInfo.h"

#include <map>

namespace tvk {

// Tells the backend which SDKs the app carries, and asks it about the app. Without a client,
// nothing is sent or called back.
class TVKApp final {
public:
    using AdUnitIds = std::map<MAXInfo::MAXAdFormat, std::vector<std::string>>;

    static std::string GetUpdateUrl() { return Url("/api/app/getUpdate"); }
    static std::string SetSDKVersionUrl() { return Url("/api/app/setSDKVersion"); }
    static std::string SetSDKInfoUrl() { return Url("/api/app/setSDKInfo"); }
    static std::string GetMaxAdUnitIdsUrl() { return Url("/api/app/get-max-adunit-ids"); }

    static void SendSdkInfo(std::string name, std::string version, NamedValues otherData = {});
    static void SendAdjustSdkInfo(std::string version, NamedValues otherData = {});
    static void SendAdmobSdkInfo(std::string version, NamedValues otherData = {});
    // A report that the backend does not acknowledge is an error with the status 200.
    static void SetSdkInfo(const std::vector<SdkInfo>& sdkInfos, engine::Callback<> onSuccess = {},
                           ErrorCallback errorCallback = {});
    static void SetSDKVersion(const SDKVersion& sdkVersion, engine::Callback<> onSuccess = {},
                              ErrorCallback errorCallback = {});

    static void GetUpdate(std::string lang, engine::Callback<const UpdateInfo&> onSuccess,
                          engine::Callback<> nothingUpdateCallBack = {},
                          ErrorCallback errorCallback = {});
    // Answers with an empty map when anything goes wrong.
    static void GetMaxAdUnitIds(engine::Callback<const AdUnitIds&> onResponse,
                                ErrorCallback errorCallback = {});

private:
    static std::string Url(std::string_view path);
};

} // namespace tvk
