/*
 * Creates the client from the settings asset in three start-up steps. ResetStaticsOnLoad clears
 * shared state first, LoadSettings then builds and configures the client, and GetTVKConfig finally
 * fetches the remote configuration. _initialized and autoInit carry the outcome of the second step
 * to the third.
 */
#include "sdk/client/TVKInitialization.h"

#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"
#include "sdk/ads/admob/AdmobAdsRouterTracking.h"
#include "sdk/ads/admob/AdmobStartUp.h"
#include "sdk/ads/appopen/TVKAdmobAppOpenCounterLog.h"
#include "sdk/client/Constants.h"
#include "sdk/client/TVKCore.h"
#include "sdk/offline/EventFiles.h"
#include "sdk/requests/DomainHelper.h"
#include "sdk/services/TVKUser.h"

namespace tvk {
namespace {

// Choosing the environment again also makes the reply's own hosts the active ones.
void ApplyEnvironment(const ConfigResponse& config) {
    TVKCore::Instance().SetEnvironment(config.environment);
}

} // namespace

void TVKInitialization::ResetStaticsOnLoad() {
    _initialized = false;
    autoInit = false;
    _tvkSettings.reset();
    Platform::ResetStatics();
    Constants::ResetStatics();
    DomainHelper::ResetStatics();
    TVKClientBase::ResetStatics();
    TVKCore::ResetStatics();
    TVKUser::ResetStatics();
    WriteFileService::ResetStatics();
    TVKAdmobInitialization::ResetStatics();
    TVKAdmobAppOpenCounterLog::ResetStatics();
    AdmobAdsRouterTracking::ResetStatics();
}

const TVKSettings* TVKInitialization::TvkSettings() {
    if (!_tvkSettings) {
        // A failed load is not remembered, so each later call tries again.
        _tvkSettings = TVKSettings::LoadSettings();
    }
    return _tvkSettings ? &*_tvkSettings : nullptr;
}

void TVKInitialization::LoadSettings() {
    // Cleared first, so that either early return below leaves GetTVKConfig with nothing to do.
    _initialized = false;
    const TVKSettings* settings = TvkSettings();
    if (!settings) {
        engine::Log::Error("TVK Setting is not created");
        return;
    }
    if (settings->appId.empty()) {
        engine::Log::Error("TVK AppId is null or empty");
        return;
    }
    autoInit = settings->autoInit;

    auto& core = engine::Scenes::Persistent().AddChild("TVKObject").Add<TVKCore>();
    core.SetAppId(settings->appId);
    core.SetLogRuntime(settings->logRuntime);
    core.SetRequestTimeOut(settings->requestTimeOut);
    core.SetBackgroundInterval(settings->backgroundInterval);
    core.SetBackgroundIntervalMax(settings->backgroundIntervalMax);
    // Its report waits for the login, so it can be queued this early.
    core.SetFirebaseInfo(settings->firebaseSDKVersion);
    TVKClientBase::SetInstance(&core);
    _initialized = true;
}

void TVKInitialization::GetTVKConfig() {
    // Without the _initialized check, Instance would log an error and create a placeholder when
    // the settings were missing or had no appId.
    if (_initialized && autoInit) {
        TVKCore::Instance().GetConfig(&ApplyEnvironment);
    }
}

} // namespace tvk
