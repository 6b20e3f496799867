#pragma once

#include "platform/Firebase.h"

#include <map>

// Stand-ins for Firebase. The settings "firebase.dependencies", "firebase.defaults",
// "firebase.fetch" and "firebase.activate" script the outcomes. The splash screen waits for these
// without limit, so one that is set to stall is cancelled after a while.
namespace desktop {

// "firebase.status" names the DependencyStatus that a check finds.
class SimulatedFirebase final : public platform::Firebase {
public:
    void CheckAndFixDependencies(
        engine::Callback<const platform::FirebaseResult&, platform::DependencyStatus> onDone)
        override;
    std::string DefaultApp() override { return "default"; }
};

// Notes in the journal, under "crashlytics", how it was set up.
class RecordingCrashlytics final : public platform::Crashlytics {
public:
    void SetReportUncaughtExceptionsAsFatal(bool isFatal) override;
    bool IsCollectionEnabled() const override { return true; }
};

// Writes events into the journal, under "firebase".
class RecordingFirebaseAnalytics final : public platform::FirebaseAnalytics {
public:
    void LogEvent(const std::string& name, const Parameters& parameters) override;
};

// Fetches the settings under "remote", such as "remote.AFKRate". It fails without a network, and
// "firebase.fetchStatus" names the LastFetchStatus of a fetch that does not.
class SettingsRemoteConfig final : public platform::FirebaseRemoteConfig {
public:
    void SetDefaults(const Defaults& defaults, platform::FirebaseCallback onDone) override;
    void Fetch(engine::TimeSpan cacheExpiration, platform::FirebaseCallback onDone) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void Activate(platform::FirebaseCallback onDone) override;

    std::string GetText(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;

private:
    using Texts = std::map<std::string, std::string>;

    Texts _defaults;
    Texts _fetched;
    Texts _active;
    FetchInfo _lastFetch;
};

} // namespace desktop
