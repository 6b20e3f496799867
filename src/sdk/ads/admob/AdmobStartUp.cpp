/*
 * Does two separate start-up jobs for AdMob. One starts the library and keeps the status it
 * reports, whose presence is what counts as success. The other gathers the app's ids and version
 * numbers from the settings asset and a JSON resource, and passes them to TVKCore. Trouble in the
 * second job, such as missing settings, is logged and start-up goes on.
 */
#include "sdk/ads/admob/AdmobStartUp.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Device.h"
#include "engine/values/Text.h"
#include "sdk/client/TVKCore.h"
#include "sdk/client/TVKInitialization.h"

namespace tvk {
namespace {

using engine::Json;
using engine::Log;

// An absent version becomes a JSON null, so its key still appears in the report.
Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

} // namespace

void TVKAdmobInitialization::InitAdmobSDK() {
    Log::Info("AdmobSdk - Initialization");
    // Without the service OnInitialized is not called, and IsInitSuccess stays false.
    if (auto* library = platform::Service<platform::AdMob>::Get()) {
        library->Initialize(&OnInitialized);
    }
}

bool TVKAdmobInitialization::IsNewUser() {
    // A missing key reads as 1, so a device that has stored nothing yet counts as new.
    return engine::Prefs::GetInt(NewUserKey, 1) == 1;
}

void TVKAdmobInitialization::OnInitialized(const platform::AdMobInitializationStatus& status) {
    _initStatus = status;
    Log::Info("AdmobSdk - Init Success");
}

void TVKAdmobInfo::SetAdmobInfo() {
    try {
        const TVKSettings* settings = TVKInitialization::TvkSettings();
        const GoogleMobileAdsInfo data = GetGoogleMobileAdsSettingData();
        // Thrown only to reach the handler below, so that missing settings end in the same log
        // line as other failures.
        if (!settings) {
            throw std::runtime_error("The SDK has no settings asset");
        }
        NamedValues otherData = {{"pluginVersion", pluginVersion},
                                 {"androidSdkVersion", OrNull(data.androidSdkVersion)},
                                 {"iosSdkVersion", OrNull(data.iosSdkVersion)}};
        TVKCore::Instance().SetAdmobInfo({data.androidAppId, settings->androidAdmobUnitIds},
                                         data.engineSdkVersion.value_or(""), std::move(otherData));
    } catch (const std::exception& failure) {
        Log::Info("SetAdmobInfo error: {}", failure.what());
    }
}

TVKAdmobInfo::GoogleMobileAdsInfo TVKAdmobInfo::GetGoogleMobileAdsSettingData() {
    try {
        // The callee deals with JsonError itself; the handler here is for other exceptions, such
        // as one from loading the resource.
        return GetGoogleMobileAdsInfoFromResources();
    } catch (const std::exception& failure) {
        Log::Error("Failed to get Google Mobile Ads setting data: {}", failure.what());
        return {};
    }
}

TVKAdmobInfo::GoogleMobileAdsInfo TVKAdmobInfo::GetGoogleMobileAdsInfoFromResources() {
    Log::Info("GetGoogleMobileAdsInfoFromResources");
    const auto resource = engine::Assets::LoadResource<engine::AssetFile>("googleMobileAds");
    // A missing resource and an empty one are treated alike: an empty record, with no error
    // logged.
    if (!resource || resource->bytes.empty()) {
        return {};
    }
    try {
        auto info = engine::FromJson<GoogleMobileAdsInfo>(resource->bytes);
        Log::Info("Admob AdkVersion: {}", info.engineSdkVersion.value_or(""));
        return info;
    } catch (const engine::JsonError& failure) {
        Log::Error("Failed to load Google Mobile Ads setting data from googleMobileAds.json: {}",
                   failure.what());
        return {};
    }
}

// The key follows the engine's name: an engine named Foo gives "fooSdkVersion". VisitFields uses
// it to find the plug-in's version in the resource.
std::string TVKAdmobInfo::EngineSdkVersionKey() {
    return engine::ToLower(engine::Device::Facts().engineName) + "SdkVersion";
}

} // namespace tvk
