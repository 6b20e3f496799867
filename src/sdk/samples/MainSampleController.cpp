/*
 * Walks through an app's start as a chain of callbacks. The configuration sets the environment and
 * fills the labels, then the update check runs, and each of its outcomes leads through
 * EndUpdateCheck to the SDK's start. The login reports back separately, through an event that
 * OnCreated subscribes to and OnDestroyed leaves. After it, the player's properties are shown and
 * sample data is stored.
 */
#include "sdk/samples/MainSampleController.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "sdk/account/TVKStorage.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "sdk/client/TVKCore.h"
#include "sdk/samples/SampleScenes.h"
#include "sdk/services/TVKApp.h"
#include "sdk/services/TVKUser.h"

namespace tvk {
namespace {

using engine::Json;
using engine::Log;

// A named function rather than a lambda, so that OnDestroyed can name the same handler to remove
// it.
void LogApiError(const std::string& url, std::int64_t statusCode, const std::string& message) {
    Log::Error("apiUrl: {0} - {1}", url, statusCode);
    Log::Error("error: {}", message);
}

void StoreSampleData() {
    // One object serves both calls below, so analytics and storage receive the same text.
    const Json data = Json::Object{{"house", 1}, {"leaf", 2}, {"stone", 10}};
    TVKAnalytics::LogUserData("map_1", data.ToString());
    TVKStorage::SetData(data.ToString());
    TVKStorage::GetDataAll(nullptr);
}

} // namespace

void MainSampleController::GetTVKConfig() {
    TVKCore::Instance().GetConfig({this, &MainSampleController::OnConfig});
}

void MainSampleController::InitTVK() {
    // Set before Init so that the class is already in place when the client starts.
    TVKCore::Instance().SetUserClassify("userA");
    TVKCore::Instance().Init();
}

void MainSampleController::LogEnvironment(ConfigResponse& config) {
    Log::Info("Environment: {}", engine::EnumName(config.environment));
}

void MainSampleController::OnCreated() {
    // Drops these stored values each time the sample is created, so play time and session state do
    // not carry over from an earlier run.
    for (const char* key : {"TVKTotalTimePlay", "is_first_session_time", "TVKSessionTime"}) {
        engine::Prefs::Delete(key);
    }
    // These events belong to the client class, not to this component, so each Add here needs its
    // Remove in OnDestroyed.
    TVKClientBase::OnLoginSuccess.Add({this, &MainSampleController::OnLoginSuccess});
    TVKClientBase::OnApiError.Add(&LogApiError);
}

void MainSampleController::OnFirstFrame() {
    gameUI->btnAdsInhouse->onClick.Add([] { SampleScenes::Open(SampleScenes::Ads); });
    gameUI->btnLeaderboard->onClick.Add([] { SampleScenes::Open(SampleScenes::Leaderboard); });
    gameUI->btnNotification->onClick.Add([] { SampleScenes::Open(SampleScenes::Notification); });
    // A fixed id stands where an app would supply its own provider.
    TVKCore::Instance().SetFunctionGetAdjustId(
        TVKClientBase::IdProvider([] { return std::string("tvkiduser"); }));
}

void MainSampleController::OnDestroyed() {
    // Names the same object and method as the Add did, to match that subscription.
    TVKClientBase::OnLoginSuccess.Remove({this, &MainSampleController::OnLoginSuccess});
    TVKClientBase::OnApiError.Remove(&LogApiError);
}

void MainSampleController::OnConfig(const ConfigResponse& config) {
    TVKCore& client = TVKCore::Instance();
    // Comes first, ahead of the update check and the login that follow from this method.
    client.SetEnvironment(config.environment);
    // Without login info the labels keep their text, and the update check still runs.
    if (const LoginInfo* info = client.GetLoginInfo()) {
        gameUI->txtDeviceId->SetText("DeviceId: " + info->deviceId);
        gameUI->txtOS->SetText(fmt::format("OS: {}", info->os));
        gameUI->txtVersion->SetText("Version: " + info->version);
        gameUI->txtPackageName->SetText("PackageName: " + info->pkName);
        gameUI->txtSdkVersion->SetText("SdkVersion: " + info->sdkVersion);
    }
    CheckForUpdate();
}

void MainSampleController::CheckForUpdate() {
    // A failed check is logged and shown, but still goes through EndUpdateCheck, so it does not
    // hold up the login.
    const auto onError = [this](std::int64_t, const std::string& message) {
        Log::Error(message);
        EndUpdateCheck("Get Update Error: " + message);
    };
    TVKApp::GetUpdate(LanguageCode::en, {this, &MainSampleController::OnUpdate},
                      {this, [this] { EndUpdateCheck("Nothing Update"); }}, {this, onError});
}

void MainSampleController::OnUpdate(const UpdateInfo& update) {
    // With forceUpdate at 1 and the message "New map" the label reads "Force: New map"; other
    // values give "Not Force: ". The difference is in the label only, and the start goes on either
    // way.
    EndUpdateCheck((update.forceUpdate == 1 ? "Force: " : "Not Force: ") + update.message);
}

// The common end of the three outcomes, and the place where the SDK is started; an outcome that
// skipped it would leave the sample without a login.
void MainSampleController::EndUpdateCheck(const std::string& message) {
    gameUI->txtUpdateMessage->SetText(message);
    InitTVK();
}

void MainSampleController::OnLoginSuccess() {
    gameUI->txtLoginStatus->SetText("TVK Logged");
    const auto show = [this](const UserProperties& properties) {
        gameUI->txtIAPRevenue->SetText(engine::ToJson(properties.data));
    };
    // An error here is only logged, and the sample data below is stored regardless.
    TVKUser::GetProperties({this, show}, [](std::int64_t, const std::string& message) {
        Log::Error("TVKUser.GetProperties error: {}", message);
    });
    StoreSampleData();
}

} // namespace tvk
