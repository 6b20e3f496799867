#pragma once

#include "data/remote/TuningValues.h"
#include "foundation/singletons/Singleton.h"
#include "platform/Firebase.h"

// The tuning values of this launch: the local defaults, until a server's have been fetched over
// them. Read them as fields, RemoteConfig::Instance()->AFKRate.
class RemoteConfig final : public Singleton<RemoteConfig>, public TuningValues {
public:
    // The values in force: the defaults while there is no component.
    static const TuningValues& Values() {
        static const TuningValues defaults;
        return Exists() ? *Instance() : defaults;
    }

    // Registers the defaults and starts the fetch, once.
    void SetData();
    void UseLocalDefaultsForSession();

    // The values are final, whether fetched or local.
    bool IsSessionConfigReady() const { return _isSessionConfigReady; }

private:
    using Step = void (RemoteConfig::*)(const platform::FirebaseResult&);

    // Wraps a step so that a fault in it ends with the local values, not with an endless wait.
    platform::FirebaseCallback ContinueWith(Step step, std::string_view faultMessage);
    void OnDefaultsSet(const platform::FirebaseResult& result);
    void FetchComplete(const platform::FirebaseResult& result);
    void OnActivated(const platform::FirebaseResult& result);
    void GiveUp(std::string_view cause, std::string_view warning);

    bool _setDataStarted = false;
    bool _isSessionConfigReady = false;
};
