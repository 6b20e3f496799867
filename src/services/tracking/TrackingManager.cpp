/*
 * Carries events from the logging calls to their two sinks, Firebase and the backend's counters. A
 * Firebase event is cleaned of nameless parameters, captured if a debug console asked for that,
 * and then either sent or queued until MarkFirebaseReady runs. Counters skip the queue and go out
 * at once. The readiness flag, the queue and the capture list are static state shared by all
 * callers. The once-only marks live in the preferences instead, and so outlast the process.
 */
#include "services/tracking/TrackingManager.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/Firebase.h"
#include "platform/Service.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "services/tracking/TrackingKeys.h"

using engine::IsBlank;
using engine::Log;
using engine::Prefs;
using platform::FirebaseAnalytics;

namespace {

// If no analytics service is registered the event is dropped silently, and a standard exception
// becomes a warning, so reporting does not interrupt the game action that caused it. Neither case
// puts the event back in the queue.
void SafeLogFirebaseEvent(const std::string& eventName,
                          const FirebaseAnalytics::Parameters& parameters) {
    try {
        if (auto* analytics = platform::Service<FirebaseAnalytics>::Get()) {
            analytics->LogEvent(eventName, parameters);
        }
    } catch (const std::exception& error) {
        Log::Warning("Firebase LogEvent failed: {}. {}", eventName, error.what());
    }
}

} // namespace

// The flag is set before the flushes, so an event dispatched from here on goes straight out and
// does not join the queue. A second call finds the event queue empty and repeats no event.
void TrackingManager::MarkFirebaseReady() {
    _isFirebaseInit = true;
    FlushPendingFunnels();
    FlushPendingTrackedEvents();
}

void TrackingManager::DispatchTrackedEvent(std::string_view eventName,
                                           const Parameters& parameters) {
    if (IsBlank(eventName)) {
        return;
    }
    Parameters normalized = NormalizeToStringParams(parameters);
    // Captured before the readiness check, so the debug list also shows events that are still
    // waiting. It must also come before the move below, which empties the parameters.
    CaptureDebugEvent(eventName, normalized);
    if (_isFirebaseInit) {
        SendTrackedEventToFirebase(eventName, normalized);
    } else {
        PendingTrackedEvents.push_back({std::string(eventName), std::move(normalized)});
    }
}

void TrackingManager::SafeLogCounter(std::string_view eventName, const Parameters& parameters,
                                     std::string_view group, std::string_view subGroup) {
    if (IsBlank(eventName)) {
        return;
    }
    std::vector<tvk::CounterItem> counters;
    for (const auto& [key, value] : NormalizeToStringParams(parameters)) {
        // Each parameter becomes a counter of its own with a count of 1: ads_status with the value
        // success is counted as "ads_status|success".
        counters.emplace_back(key + "|" + value, 1);
    }
    // Without usable parameters the event's own name is counted, so the call still leaves a trace.
    if (counters.empty()) {
        counters.emplace_back(std::string(eventName), 1);
    }
    try {
        tvk::TVKAnalytics::CounterLog(counters, std::string(eventName), std::string(group),
                                      std::string(subGroup));
    } catch (const std::exception& error) {
        Log::Warning("TVK CounterLog failed: {}. {}", eventName, error.what());
    }
}

void TrackingManager::DispatchFirebaseAndCounter(std::string_view eventName,
                                                 const Parameters& parameters,
                                                 std::string_view group,
                                                 std::string_view subGroup) {
    DispatchTrackedEvent(eventName, parameters);
    SafeLogCounter(eventName, parameters, group, subGroup);
}

// Drops parameters with an empty name and keeps the others in order; an empty value is allowed. It
// works on its own copy, so the caller's list is unchanged.
TrackingManager::Parameters TrackingManager::NormalizeToStringParams(Parameters parameters) {
    std::erase_if(parameters, [](const auto& parameter) { return parameter.first.empty(); });
    return parameters;
}

void TrackingManager::FlushPendingTrackedEvents() {
    // The exchange empties the queue before the first send, and the loop runs over the old
    // contents in order of arrival. An event queued meanwhile could not disturb the iteration.
    for (const PendingTrackedEvent& event : std::exchange(PendingTrackedEvents, {})) {
        SendTrackedEventToFirebase(event.EventName, event.Parameters);
    }
}

void TrackingManager::SendTrackedEventToFirebase(std::string_view eventName,
                                                 const Parameters& parameters) {
    SafeLogFirebaseEvent(std::string(eventName), {parameters.begin(), parameters.end()});
}

bool TrackingManager::TryMarkOnce(std::string_view key) {
    if (Prefs::GetInt(key) == 1) {
        return false;
    }
    // The mark is written and flushed before the caller dispatches its event. A run that ends in
    // between loses the event and does not report it twice.
    Prefs::SetInt(key, 1);
    Prefs::Flush();
    return true;
}

void TrackingManager::CaptureDebugEvent(std::string_view eventName, const Parameters& parameters) {
    if (_debugCaptureEnabled) {
        DebugCapturedEvents.push_back({std::string(eventName), parameters});
    }
}

void TrackingManager::DebugSetCaptureEnabled(bool isEnabled) {
    _debugCaptureEnabled = isEnabled;
    if (!isEnabled) {
        DebugClearCapturedEvents();
    }
}

void TrackingManager::DebugClearCapturedEvents() {
    DebugCapturedEvents.clear();
}

// Refers to the live list, which later captures extend and a clear empties. Copy it to keep a
// snapshot.
const std::vector<TrackingManager::DebugCapturedEvent>& TrackingManager::DebugGetCapturedEvents() {
    return DebugCapturedEvents;
}

int TrackingManager::DebugCountCaptured(std::string_view eventName) {
    return static_cast<int>(
        std::ranges::count(DebugCapturedEvents, eventName, &DebugCapturedEvent::EventName));
}

std::optional<TrackingManager::DebugCapturedEvent>
TrackingManager::DebugTryGetLast(std::string_view eventName) {
    // Searches from the newest entry backwards, so the latest of several events with the same name
    // is found.
    const auto last = std::ranges::find(DebugCapturedEvents.rbegin(), DebugCapturedEvents.rend(),
                                        eventName, &DebugCapturedEvent::EventName);
    return last != DebugCapturedEvents.rend() ? std::optional(*last) : std::nullopt;
}

int TrackingManager::DebugGetPendingTrackedCount() {
    return static_cast<int>(PendingTrackedEvents.size());
}

void TrackingManager::DebugClearPendingTrackedEvents() {
    PendingTrackedEvents.clear();
}

void TrackingManager::DebugResetFirebaseReadyFlag() {
    _isFirebaseInit = false;
}

// The daily impression dates are not among the deleted keys, so a daily event already sent today
// stays silent after this reset.
void TrackingManager::DebugResetSessionEventPrefs() {
    for (const char* key : TrackingKeys::Resettable) {
        Prefs::Delete(key);
    }
    Prefs::Flush();
    DebugClearPendingTrackedEvents();
}
