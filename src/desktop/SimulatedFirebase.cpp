/*
 * Answers Firebase calls from the settings instead of a server. An operation that takes a callback
 * goes through AlwaysAnswer, which draws a scripted outcome and starts a detached task that waits,
 * turns the outcome into a FirebaseResult and passes it on. Remote values pass through three maps:
 * SetDefaults fills _defaults, Fetch replaces _fetched, and Activate copies _fetched to _active,
 * where GetText looks first. A fetched value therefore stays out of sight until an Activate
 * succeeds. Crash and analytics calls go straight into the journal and answer nothing.
 */
#include "desktop/SimulatedFirebase.h"

#include "desktop/Journal.h"
#include "desktop/Outcome.h"
#include "desktop/Settings.h"
#include "engine/net/Network.h"
#include "engine/tasks/Task.h"
#include "engine/time/WallClock.h"
#include "engine/values/Format.h"
#include "engine/values/Json.h"
#include "engine/values/Regex.h"

#include <functional>

namespace desktop {
namespace {

using platform::FirebaseResult;
using Ending = FirebaseResult::Ending;
using Answer = std::function<void(const FirebaseResult&)>;

constexpr float AnswerSeconds = 0.05f;
constexpr float GiveUpSeconds = 10;

// Both parameters are taken by value, because the coroutine goes on after its caller has returned.
engine::Task AnswerInTime(Outcome outcome, Answer answer) {
    const bool stalls = outcome.result == Outcome::Result::Stall;
    // A stall ignores any delay of its own: it is answered after 10 seconds as Cancelled. A
    // success or failure with a delay of 2 comes after 2 seconds, and one without a delay after
    // 0.05.
    const float seconds = stalls ? GiveUpSeconds : outcome.delaySeconds.value_or(AnswerSeconds);
    co_await engine::RealSeconds(seconds);

    FirebaseResult result;
    if (!outcome.Succeeded()) {
        result = {stalls ? Ending::Cancelled : Ending::Faulted, outcome.error};
    }
    answer(result);
}

// The outcome is drawn during the call, not after the wait, so outcomes are handed out in the
// order of the calls even when a later call is answered first.
void AlwaysAnswer(std::string_view operation, Answer answer) {
    engine::StartDetached(AnswerInTime(NextOutcome(operation), std::move(answer)));
}

// Text that names no value of Enum gives `usual`.
template <class Enum>
Enum EnumSetting(std::string_view key, Enum usual) {
    return engine::TryParseEnum<Enum>(Settings::Text(key), engine::Case::Ignore).value_or(usual);
}

std::string TextOf(const auto& variant) {
    return std::visit([](const auto& value) { return engine::FormatArgument(value).ToString(); },
                      variant);
}

std::map<std::string, std::string> ReadRemoteSettings() {
    std::map<std::string, std::string> texts;
    for (const std::string& key : Settings::Names("remote")) {
        // A name without a value is parsed as null and left out, just like an explicit null, so
        // that GetText falls back to the default for it.
        const engine::Json value =
            engine::Json::Parse(Settings::Json("remote." + key).value_or("null"));
        if (!value.IsNull()) {
            // A string is taken without its JSON quotes, so the number 5 and the string "5" both
            // end up as the text 5.
            texts[key] = value.IsString() ? value.AsString() : value.ToString();
        }
    }
    return texts;
}

} // namespace

void SimulatedFirebase::CheckAndFixDependencies(
    engine::Callback<const FirebaseResult&, platform::DependencyStatus> onDone) {
    // The status is read when the answer is due, and is passed on even when the result is a
    // failure.
    AlwaysAnswer("firebase.dependencies", [onDone](const FirebaseResult& result) {
        onDone(result, EnumSetting("firebase.status", platform::DependencyStatus::Available));
    });
}

void RecordingCrashlytics::SetReportUncaughtExceptionsAsFatal(bool isFatal) {
    Journal::AddCall("crashlytics", "reportUncaughtExceptionsAsFatal",
                     {{"value", isFatal ? "true" : "false"}});
}

void RecordingFirebaseAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    JournalEntry::Params params;
    for (const auto& [key, value] : parameters) {
        params.emplace_back(key, TextOf(value));
    }
    Journal::AddEvent("firebase", name, std::move(params));
}

void SettingsRemoteConfig::SetDefaults(const Defaults& defaults,
                                       platform::FirebaseCallback onDone) {
    // The defaults are in place before the answer, whatever it turns out to be. Keys from an
    // earlier call stay unless they are given again.
    for (const auto& [key, value] : defaults) {
        _defaults[key] = TextOf(value);
    }
    AlwaysAnswer("firebase.defaults", onDone);
}

void SettingsRemoteConfig::Fetch(engine::TimeSpan /*cacheExpiration*/,
                                 platform::FirebaseCallback onDone) {
    AlwaysAnswer("firebase.fetch", [this, onDone](FirebaseResult result) {
        // The network counts as it is when the answer is due, and its absence replaces any
        // scripted result.
        if (!engine::Network::IsReachable()) {
            result = {Ending::Faulted, "The network is unreachable."};
        }
        // Noted as a failure first and corrected on success, all before onDone, so the callback
        // already sees this fetch in LastFetch.
        _lastFetch = {platform::LastFetchStatus::Failure, engine::WallClock::Now()};
        if (result.Succeeded()) {
            _lastFetch.status =
                EnumSetting("firebase.fetchStatus", platform::LastFetchStatus::Success);
            // Replaces the whole map, so a key that has left the settings does not linger from an
            // earlier fetch.
            _fetched = ReadRemoteSettings();
        }
        onDone(result);
    });
}

void SettingsRemoteConfig::Activate(platform::FirebaseCallback onDone) {
    AlwaysAnswer("firebase.activate", [this, onDone](const FirebaseResult& result) {
        if (result.Succeeded()) {
            // A copy, so activating again without a new fetch keeps the same values.
            _active = _fetched;
        }
        onDone(result);
    });
}

std::string SettingsRemoteConfig::GetText(const std::string& key) const {
    // Chosen for each key on its own: activated and default values can be in use side by side.
    const Texts& texts = _active.contains(key) ? _active : _defaults;
    return texts.contains(key) ? texts.at(key) : "";
}

bool SettingsRemoteConfig::GetBool(const std::string& key) const {
    static const engine::Regex Yes("^(1|true|t|yes|y|on)$", engine::Case::Ignore);
    // The last alternative is empty, so empty text counts as a no.
    static const engine::Regex No("^(0|false|f|no|n|off|)$", engine::Case::Ignore);
    const std::string text = GetText(key);
    if (!Yes.IsMatch(text) && !No.IsMatch(text)) {
        throw engine::FormatError(
            engine::Format("The remote value {0} is neither a yes nor a no: '{1}'", key, text));
    }
    return Yes.IsMatch(text);
}

} // namespace desktop
