#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// How the stand-ins behave: "settings.json" in the data folder, overridden by scripts and tests.
// A key such as "ads.country" walks nested objects; the file may spell it either way. Stand-ins
// read a setting each time they need it, or keep what they read while the revision stays, so that
// a script can change it in mid-run. Thread-safe.
class Settings final {
public:
    // Rises whenever a setting may have changed.
    static std::uint64_t Revision();

    // A missing file is an empty one; a broken one is reported and left alone. Overrides stay.
    static void Load();
    // Drops the file's settings and every override, as a new process starts without them.
    static void Forget();
    // Overrides a key for this run. Throws std::invalid_argument when the value is not JSON.
    static void Set(std::string_view key, std::string_view json);

    // A value of the wrong type is reported, and gives the fall-back.
    static bool Flag(std::string_view key, bool fallback);
    static double Number(std::string_view key, double fallback);
    static std::string Text(std::string_view key, std::string_view fallback = {});
    // Any value, as JSON text.
    static std::optional<std::string> Json(std::string_view key);
    // The names in the object at that key.
    static std::vector<std::string> Names(std::string_view key);

    // As Json, but a list is used up one entry a call.
    static std::optional<std::string> TakeJson(std::string_view key);
};

} // namespace desktop
