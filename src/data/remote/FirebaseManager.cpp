/*
 * Starts Firebase and decides where the tuning values come from. InitFirebase leads to
 * OnDependenciesChecked, by callback or by a direct call when the check cannot begin, and that
 * either starts the services and the remote fetch or settles for local values. The static flag set
 * on success opens event logging, which is usable without an instance.
 */
#include "data/remote/FirebaseManager.h"

#include "data/DataHooks.h"
#include "data/remote/RemoteConfig.h"
#include "engine/log/Log.h"
#include "platform/Service.h"

using engine::Log;
using platform::DependencyStatus;
using platform::FirebaseResult;
using platform::Service;

namespace {

void SendEvent(const std::string& name, const platform::FirebaseAnalytics::Parameters& parameters) {
    auto* analytics = Service<platform::FirebaseAnalytics>::Get();
    // An event sent too early is dropped, not queued for later.
    if (!FirebaseManager::IsInitialized() || !analytics) {
        return;
    }
    try {
        analytics->LogEvent(name, parameters);
    } catch (const std::exception& error) {
        // The fault stops here, so a failed event does not disturb the caller.
        Log::Warning("Firebase LogEvent failed: {}. {}", name, error.what());
    }
}

} // namespace

FirebaseManager::FirebaseManager(RemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

void FirebaseManager::LogEvent(const std::string& eventName) {
    SendEvent(eventName, {});
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               const std::string& paramValue) {
    SendEvent(eventName, {{paramName, paramValue}});
}

void FirebaseManager::InitFirebase() {
    std::string error = "This device has no Firebase.";
    try {
        if (auto* firebase = Service<platform::Firebase>::Get()) {
            firebase->CheckAndFixDependencies({this, &FirebaseManager::OnDependenciesChecked});
            return;
        }
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    // Reached when there is no Firebase service or the check threw. A made-up failure takes the
    // same path as a real one; its status is not looked at, since the result is tested first.
    OnDependenciesChecked({FirebaseResult::Ending::Faulted, error}, DependencyStatus::Invalid);
}

void FirebaseManager::OnDependenciesChecked(const FirebaseResult& result, DependencyStatus status) {
    try {
        if (TryStartServices(result, status)) {
            // Inside the try, so that a throw from here also ends with the local values.
            _remoteConfig->SetData();
            return;
        }
    } catch (const std::exception& error) {
        Log::Fault(typeid(FirebaseManager), error);
        Log::Error("Firebase init callback failed. Using local Remote Config defaults.");
    }
    _remoteConfig->UseLocalDefaultsForSession();
}

bool FirebaseManager::TryStartServices(const FirebaseResult& result, DependencyStatus status) {
    if (!result.Succeeded()) {
        if (!result.error.empty()) {
            Log::Warning("[FirebaseManager] {}", result.error);
        }
        Log::Error("Firebase dependency check failed. Using local Remote Config defaults.");
        return false;
    }
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {}", engine::EnumName(status));
        return false;
    }

    _firebaseApp = Service<platform::Firebase>::Get()->DefaultApp();
    auto* crashlytics = Service<platform::Crashlytics>::Get();
    // Crash reporting is optional: without it the start goes on, and the last log line says False.
    if (crashlytics) {
        crashlytics->SetReportUncaughtExceptionsAsFatal(true);
    }
    // Set before the hooks run, so that events they log are not dropped.
    _isInitialized = true;
    DataHooks::startRemoteNotifications();
    DataHooks::markTrackingFirebaseReady();
    Log::Info("Firebase Init Done. Crashlytics collection enabled: {}",
              crashlytics && crashlytics->IsCollectionEnabled() ? "True" : "False");
    return true;
}
