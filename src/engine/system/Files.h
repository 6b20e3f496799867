#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file operation failed. The message names the file and the reason.
class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's own files. Contents are bytes in a string, and every failure is a FileError.
class Files final {
public:
    using Path = std::filesystem::path;

    // Where everything that outlives a run is kept.
    static const Path& DataFolder();
    static void SetDataFolder(Path folder);
    // The user's XDG data folder for an application of that name.
    static Path DefaultDataFolder(std::string_view applicationName);

    static bool Exists(const Path& path);
    static std::string Read(const Path& file);
    // The files directly in a folder, by name. A missing folder has none.
    static std::vector<Path> List(const Path& folder);

    // Write and Append create missing folders. Write leaves the old contents or the new ones,
    // whatever happens; an Append that fails leaves nothing of what it was given.
    static void Write(const Path& file, std::string_view contents);
    // The same against a kill of the process, but not against a loss of power; it does not wait
    // for the disk.
    static void WriteUnsynced(const Path& file, std::string_view contents);
    static void Append(const Path& file, std::string_view contents);
    static void CreateFolder(const Path& folder);
    // A file that is already gone is no error.
    static void Delete(const Path& file);

    // Whether a name from outside can be joined to a folder without leaving it.
    static bool IsPlainName(std::string_view name);

private:
    static void Replace(const Path& file, std::string_view contents, bool waitsForTheDisk);
};

} // namespace engine
