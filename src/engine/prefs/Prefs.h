#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Another running copy of the game holds the data folder.
class DataFolderInUse final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key-value store that outlives a run. Values are read and set in memory, on the main thread.
// What a frame changed reaches the disk as one transaction within a second, or at once on Flush.
// A transaction outlasts a crash at once; it is made safe from a loss of power soon after a flush,
// and otherwise within half a minute.
class Prefs final {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    // A key that is absent, or holds another type, gives the fall-back.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool Has(std::string_view key);
    static const Table& All();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    // Called before each hand-over and each flush, to set what is kept elsewhere and stored at
    // most once a frame, however often it changes.
    using Writer = void (*)();
    static void SetBeforeHandOver(Writer write);

    // Commits everything before it returns. False when the disk refuses: that is reported, and the
    // changes are kept for the next attempt.
    static bool Flush();
    // Runs work whose changes belong together, such as a spend and what it buys, and commits them
    // as one transaction before it returns. A flush that the work asks for waits for that one, so
    // that a crash keeps all of it or none. False when the disk refuses, as for Flush.
    static bool CommitTogether(const std::function<void()>& work);

    // Loads the folder's store; values set earlier win over the stored ones. Throws
    // DataFolderInUse. Any other trouble is reported, and the game goes on with what could be read.
    static void Open(const std::filesystem::path& folder);
    // Hands the frame's changes to the background writer.
    static void EndFrame();
    // Flushes, releases the folder and forgets the values.
    static void Close();
};

} // namespace engine
