#pragma once

#include "platform/AdMob.h"

// The start-up hooks of the SDK's ad layer. They run whether or not a scene carries any of it.
namespace tvk {

// Brings Google Mobile Ads up, and lets the routers see when it is.
class TVKAdmobInitialization final {
public:
    // 1 or absent until an app-open router has started on this device.
    static constexpr const char* NewUserKey = "isNewUser";

    // Start-up hook, before the first scene.
    static void InitAdmobSDK();

    // Whatever became of the single adapters.
    static bool IsInitSuccess() { return _initStatus.has_value(); }
    static const std::optional<platform::AdMobInitializationStatus>&
    GetAdmobInitializationStatus() {
        return _initStatus;
    }
    static bool IsNewUser();

    static void ResetStatics() { _initStatus.reset(); }

private:
    static void OnInitialized(const platform::AdMobInitializationStatus& status);

    static inline std::optional<platform::AdMobInitializationStatus> _initStatus;
};

// Tells the backend how AdMob is set up in this app.
class TVKAdmobInfo final {
public:
    // The resource "googleMobileAds".
    struct GoogleMobileAdsInfo {
        void VisitFields(auto&& visit) {
            visit("androidAppId", androidAppId);
            visit("iosAppId", iosAppId);
            visit(EngineSdkVersionKey(), engineSdkVersion);
            visit("androidSdkVersion", androidSdkVersion);
            visit("iosSdkVersion", iosSdkVersion);
        }

        std::string androidAppId;
        std::string iosAppId;
        // Of the library's plug-in for the engine.
        std::optional<std::string> engineSdkVersion;
        std::optional<std::string> androidSdkVersion;
        std::optional<std::string> iosSdkVersion;
    };

    // Start-up hook, after the first scene. The report waits for the login.
    static void SetAdmobInfo();

    static std::string GetPluginVersion() { return pluginVersion; }
    // Both give an empty record when the resource is missing or broken.
    static GoogleMobileAdsInfo GetGoogleMobileAdsSettingData();
    static GoogleMobileAdsInfo GetGoogleMobileAdsInfoFromResources();

private:
    static constexpr const char* pluginVersion = "0.0.0.6";

    static std::string EngineSdkVersionKey();
};

// The start-up layer's own place for AdMob, which has nothing left to do.
class AdmobInitialization final {
public:
    // Start-up hook, after the first scene.
    static void InitAdmobSDKVersion() {}
};

} // namespace tvk
