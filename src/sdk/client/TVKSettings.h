#pragma once

#include "sdk/wire/AppInfo.h"

#include <map>
#include <optional>

namespace tvk {

// The SDK's settings asset.
class TVKSettings final {
public:
    static constexpr const char* TVK_SETTING_RESOURCE = "TVKSettings";
    // Its place in a project that takes the SDK as a plug-in.
    static constexpr const char* PATH = "Assets/Plugins/TVK-SDK/Resources/TVKSettings.asset";

    // Nothing when the asset is missing or broken.
    static std::optional<TVKSettings> LoadSettings();

    // Indexes the ad units by name; of two with one name, the later counts.
    void LoadDict();
    // From the Android lists, on every platform. An unknown name is an error, and gives null.
    const MAXInfo::MAXAdUnit* GetMAXAdUnit(const std::string& name) const;
    const AdmobInfo::AdmobAdUnit* GetAdmobAdUnit(const std::string& name) const;

    // Whether to fetch the remote configuration after the first scene.
    bool autoInit = true;
    std::string appId;
    bool logRuntime = false;
    // Seconds.
    int requestTimeOut = 2;
    // Milliseconds between background passes, and after one that could not send.
    int backgroundInterval = 5000;
    int backgroundIntervalMax = 10000;
    bool isMaxEnable = false;
    std::vector<MAXInfo::MAXAdUnit> androidMAXUnitIds;
    std::vector<MAXInfo::MAXAdUnit> iosMAXUnitIds;
    bool isAdmobEnable = false;
    std::vector<AdmobInfo::AdmobAdUnit> androidAdmobUnitIds;
    std::vector<AdmobInfo::AdmobAdUnit> iosAdmobUnitIds;
    std::string firebaseSDKVersion;
    ENGINE_FIELDS(autoInit, appId, logRuntime, requestTimeOut, backgroundInterval,
                  backgroundIntervalMax, isMaxEnable, androidMAXUnitIds, iosMAXUnitIds,
                  isAdmobEnable, androidAdmobUnitIds, iosAdmobUnitIds, firebaseSDKVersion)

    std::map<std::string, MAXInfo::MAXAdUnit> dictAndroidMaxUnitIds;
    std::map<std::string, MAXInfo::MAXAdUnit> dictIOSMaxUnitIds;
    std::map<std::string, AdmobInfo::AdmobAdUnit> dictAndroidAdmobUnitIds;
    std::map<std::string, AdmobInfo::AdmobAdUnit> dictIOSAdmobUnitIds;
};

} // namespace tvk
