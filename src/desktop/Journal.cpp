/*
 * Keeps events and calls in two separate queues behind one mutex. Add and Select take the lock
 * themselves, so their callers must not hold it, and queries return copies that later additions
 * cannot change.
 */
#include "desktop/Journal.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace desktop {
namespace {

constexpr std::size_t MaxEntries = 10000;

using Entries = std::deque<JournalEntry>;

std::mutex journalMutex;
Entries events;
Entries calls;

void Add(Entries& entries, JournalEntry entry) {
    const std::scoped_lock lock(journalMutex);
    // The limit holds for each queue by itself: with 10000 calls stored, the next one drops the
    // oldest call and no event.
    if (entries.size() == MaxEntries) {
        entries.pop_front();
    }
    entries.push_back(std::move(entry));
}

std::vector<JournalEntry> Select(const Entries& entries, std::string_view sink,
                                 std::string_view name) {
    const std::scoped_lock lock(journalMutex);
    std::vector<JournalEntry> selected;
    // Both conditions must hold: the sink "backend" with an empty name selects all that is still
    // kept for "backend", in the order it was added.
    std::ranges::copy_if(entries, std::back_inserter(selected), [&](const JournalEntry& entry) {
        return (sink.empty() || entry.sink == sink) && (name.empty() || entry.name == name);
    });
    return selected;
}

} // namespace

// If a name occurs twice, the first one counts.
std::string JournalEntry::Param(std::string_view paramName) const {
    const auto found = std::ranges::find(params, paramName, &Params::value_type::first);
    return found == params.end() ? std::string() : found->second;
}

void Journal::AddEvent(std::string sink, std::string name, JournalEntry::Params params) {
    Add(events, {std::move(sink), std::move(name), std::move(params)});
}

std::vector<JournalEntry> Journal::Events(std::string_view sink, std::string_view name) {
    return Select(events, sink, name);
}

void Journal::AddCall(std::string sink, std::string name, JournalEntry::Params params) {
    Add(calls, {std::move(sink), std::move(name), std::move(params)});
}

std::vector<JournalEntry> Journal::Calls(std::string_view sink, std::string_view name) {
    return Select(calls, sink, name);
}

void Journal::Clear() {
    const std::scoped_lock lock(journalMutex);
    events.clear();
    calls.clear();
}

} // namespace desktop
