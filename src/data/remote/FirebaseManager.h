#pragma once

#include "engine/scene/Component.h"
#include "platform/Firebase.h"

#include <string>

class RemoteConfig;

// Starts Firebase, and after it crash reports, notifications, tracking and the remote tuning.
// Whenever Firebase cannot start, the tuning is told to go on with its local values.
class FirebaseManager final : public engine::Component {
public:
    explicit FirebaseManager(RemoteConfig& remoteConfig);

    static bool IsInitialized() { return _isInitialized; }
    static void ResetStatics() { _isInitialized = false; }

    // These do nothing until Firebase has started.
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& paramName,
                         const std::string& paramValue);

private:
    void OnCreated() override { InitFirebase(); }

    void InitFirebase();
    void OnDependenciesChecked(const platform::FirebaseResult& result,
                               platform::DependencyStatus status);
    bool TryStartServices(const platform::FirebaseResult& result,
                          platform::DependencyStatus status);

    static inline bool _isInitialized = false;

    engine::Ref<RemoteConfig> _remoteConfig;
    std::string _firebaseApp;
};
