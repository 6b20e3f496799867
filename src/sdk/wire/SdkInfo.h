#pragma once

#include "engine/values/Fields.h"
#include "engine/values/Json.h"

#include <string>

namespace tvk {

// Values of any kind by name, in the order given.
using NamedValues = engine::Json::Object;

// The name under which the engine's version is reported.
const std::string& EngineVersionName();

// The version of one SDK that the app carries.
struct SdkInfo {
    SdkInfo() = default;
    SdkInfo(std::string name, std::string version, NamedValues otherData = {});

    std::string name;
    std::string version;
    engine::Json otherData = NamedValues();
    ENGINE_FIELDS(name, version, otherData)
};

// The versions of all SDKs at once.
struct SDKVersion {
    SDKVersion();

    SDKVersion& SetTvkSDKVersion(std::string version);
    SDKVersion& SetAdjustSdkVersion(std::string version);
    SDKVersion& SetIronSourceSdkVersion(std::string version);
    SDKVersion& SetMaxSdkVersion(std::string version);
    SDKVersion& SetAdmobSdkVersion(std::string version);
    SDKVersion& SetFirebaseSdkVersion(std::string version);
    SDKVersion& SetFacebookSdkVersion(std::string version);

    bool operator==(const SDKVersion&) const = default;
    bool Equals(const SDKVersion& other) const { return *this == other; }

    void VisitFields(auto&& visit) {
        visit("tvkSdk", tvkSdk);
        visit("adjustSdk", adjustSdk);
        visit("ironSourceSdk", ironSourceSdk);
        visit("maxSdk", maxSdk);
        visit("admobSdk", admobSdk);
        visit("firebaseSdk", firebaseSdk);
        visit("facebookSdk", facebookSdk);
        visit(EngineVersionName(), engineVersion);
    }

    std::string tvkSdk;
    std::string adjustSdk;
    std::string ironSourceSdk;
    std::string maxSdk;
    std::string admobSdk;
    std::string firebaseSdk;
    std::string facebookSdk;
    std::string engineVersion;
};

// Asks whether there is a newer version of the app.
struct GetUpdateAppRequest {
    std::string appId;
    int os = 0;
    std::string version;
    std::string lang;
    std::string sdkVersion;
    ENGINE_FIELDS(appId, os, version, lang, sdkVersion)
};

// A newer version of the app.
struct UpdateInfo {
    int forceUpdate = 0;
    std::string version;
    std::string message;
    std::string link;
    ENGINE_FIELDS(forceUpdate, version, message, link)
};

} // namespace tvk
