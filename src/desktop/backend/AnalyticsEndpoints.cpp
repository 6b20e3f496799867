/*
 * Takes the game's batches of analytics events and writes each event to the journal under
 * "backend". Two handlers read two JSON shapes, one made of nested arrays and one of named
 * members, and both end in the same kind of journal entry. The whole batch gets a single
 * acknowledgement.
 */
#include "desktop/Journal.h"
#include "desktop/backend/Endpoints.h"
#include "desktop/backend/LocalBackend.h"

namespace desktop {
namespace {

using engine::Json;

// The same two positions serve for an event and for each of its parameters, since both are pairs
// that begin with a name.
constexpr std::size_t NameKey = 0;
constexpr std::size_t ValueKey = 1;

// A null becomes an empty text, so a parameter without a value is still recorded.
std::string TextOf(const Json& value) {
    return value.IsNull() ? std::string() : value.AsString();
}

// An event is [name, [[name, value], ...]].
BackendReply EventBatch(const BackendRequest& request) {
    // Kept in a variable because the loop refers to items inside it, which must outlive the loop.
    const Json batch = request.Document();
    for (const Json& event : batch.Items()) {
        JournalEntry::Params params;
        // The event ["start", [["level", "3"]]] is recorded as "start" with level = 3. With an
        // empty list the loop does not run and the event is recorded without parameters.
        for (std::size_t index = 0; index < event[ValueKey].Size(); ++index) {
            const Json& parameter = event[ValueKey][index];
            params.emplace_back(TextOf(parameter[NameKey]), TextOf(parameter[ValueKey]));
        }
        Journal::AddEvent("backend", TextOf(event[NameKey]), std::move(params));
    }
    return Acknowledge(request);
}

BackendReply JsonEventBatch(const BackendRequest& request) {
    const Json batch = request.Document();
    for (const Json& event : batch.Items()) {
        JournalEntry::Params params;
        // Here the same event reads {"eventName": "start", "parameters": {"level": "3"}}.
        for (const auto& [name, value] : event["parameters"].Members()) {
            params.emplace_back(name, TextOf(value));
        }
        Journal::AddEvent("backend", TextOf(event["eventName"]), std::move(params));
    }
    return Acknowledge(request);
}

} // namespace

void AddAnalyticsEndpoints() {
    // The two batch paths differ by one slash and take different shapes, so swapping the handlers
    // would misread both. They share the name "events".
    LocalBackend::Add(
        {"events", "POST", "/api/analytic/log/event/batch", Access::SignedIn, EventBatch});
    LocalBackend::Add(
        {"events", "POST", "/api/analytic/log/eventbatch", Access::SignedIn, JsonEventBatch});
    LocalBackend::Add(
        {"sessionTime", "GET", "/api/analytic/log/sessiontime", Access::SignedIn, Acknowledge});
    LocalBackend::Add({"purchase", "POST", "/api/iap/sdk/inapplog", Access::SignedIn, Acknowledge});
}

} // namespace desktop
