#pragma once

#include "engine/scene/Delegate.h"
#include "engine/values/DateTime.h"
#include "engine/values/EnumNames.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Firebase's start-up, crash reports, analytics and remote values. Answers come on the main thread
// in a later frame. Any call may throw.
namespace platform {

// How an operation ended.
struct FirebaseResult {
    enum class Ending { Completed, Faulted, Cancelled };

    Ending ending = Ending::Completed;
    // Set when it faulted.
    std::string error = {};

    bool Succeeded() const { return ending == Ending::Completed; }
};

using FirebaseCallback = engine::Callback<const FirebaseResult&>;

ENGINE_ENUM(DependencyStatus, Available, Disabled, Invalid, NeedsUpdate, Updating);

// What the other services need before they can be used.
class Firebase {
public:
    virtual ~Firebase() = default;

    virtual void
    CheckAndFixDependencies(engine::Callback<const FirebaseResult&, DependencyStatus> onDone) = 0;
    // Starts the default app if need be, and gives its name.
    virtual std::string DefaultApp() = 0;
};

class Crashlytics {
public:
    virtual ~Crashlytics() = default;

    virtual void SetReportUncaughtExceptionsAsFatal(bool isFatal) = 0;
    virtual bool IsCollectionEnabled() const = 0;
};

class FirebaseAnalytics {
public:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~FirebaseAnalytics() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

ENGINE_ENUM(LastFetchStatus, Success, Failure, Pending);

// Values from a server. Fetched values are read only after they have been activated.
class FirebaseRemoteConfig {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using Defaults = std::vector<std::pair<std::string, Value>>;

    struct FetchInfo {
        LastFetchStatus status = LastFetchStatus::Pending;
        engine::DateTime time;
    };

    virtual ~FirebaseRemoteConfig() = default;

    virtual void SetDefaults(const Defaults& defaults, FirebaseCallback onDone) = 0;
    // Values younger than the expiration are not asked for again.
    virtual void Fetch(engine::TimeSpan cacheExpiration, FirebaseCallback onDone) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate(FirebaseCallback onDone) = 0;

    // A key that the server does not hold gives its default.
    virtual std::string GetText(const std::string& key) const = 0;
    // Throws engine::FormatError for a text that is neither a yes nor a no.
    virtual bool GetBool(const std::string& key) const = 0;
};

} // namespace platform
