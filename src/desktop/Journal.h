#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {

// One thing that a stand-in was told.
struct JournalEntry {
    using Params = std::vector<std::pair<std::string, std::string>>;

    // Who received it: "firebase", "appsflyer", "backend", "vibrator"...
    std::string sink;
    std::string name;
    Params params;

    // The empty text when there is no such parameter.
    std::string Param(std::string_view paramName) const;
};

// What the stand-ins have received, oldest first, for scripts and tests to look at. A long run
// keeps only the latest entries. Thread-safe.
class Journal final {
public:
    // Analytics events.
    static void AddEvent(std::string sink, std::string name, JournalEntry::Params params = {});
    // An empty sink or name matches any.
    static std::vector<JournalEntry> Events(std::string_view sink = {}, std::string_view name = {});

    // Every other call.
    static void AddCall(std::string sink, std::string name, JournalEntry::Params params = {});
    static std::vector<JournalEntry> Calls(std::string_view sink = {}, std::string_view name = {});

    static void Clear();
};

} // namespace desktop
