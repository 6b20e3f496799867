/*
 * Reads, lists, replaces and extends files through POSIX calls and the standard filesystem
 * library, turning failures into FileError. Both kinds of write go through Replace, which fills a
 * draft and renames it over the target. Append works on the file itself and undoes a partial
 * write. The data folder is one shared setting, empty until it is set.
 */
#include "engine/system/Files.h"

#include "engine/system/FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fmt/format.h>

namespace engine {
namespace {

Files::Path dataFolder;

// Has to be called before anything else that may change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view action, const Files::Path& path, std::error_code error) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

// A write may take only part of the bytes, so the rest is offered again, as it is after an
// interrupting signal. On false, errno holds the reason and part of the bytes may already be in
// the file.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

void CreateParent(const Files::Path& file) {
    // A bare name such as "save.txt" has no parent, and there is no folder to create.
    if (file.has_parent_path()) {
        Files::CreateFolder(file.parent_path());
    }
}

} // namespace

const Files::Path& Files::DataFolder() {
    return dataFolder;
}

void Files::SetDataFolder(Path folder) {
    dataFolder = std::move(folder);
}

Files::Path Files::DefaultDataFolder(std::string_view applicationName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and the folder under HOME is
    // used.
    if (dataHome && Path(dataHome).is_absolute()) {
        return Path(dataHome) / applicationName;
    }
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local" / "share" / applicationName;
}

bool Files::Exists(const Path& path) {
    std::error_code error;
    // A path that cannot be examined counts as missing, with no exception.
    return std::filesystem::exists(path, error);
}

std::string Files::Read(const Path& file) {
    const FileDescriptor input(file, O_RDONLY);
    if (!input.IsOpen()) {
        Fail("read", file, LastError());
    }
    std::string contents;
    std::error_code unknown;
    // The size only saves reallocations. The loop below reads to the end even if the size is
    // unknown or wrong.
    if (const auto size = std::filesystem::file_size(file, unknown); !unknown) {
        contents.reserve(size);
    }
    std::array<char, 1 << 16> buffer;
    // Zero means the end and stops the loop. A failure is -1, which enters the body and is retried
    // if a signal caused it.
    while (const ssize_t count = ::read(input.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            contents.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", file, LastError());
        }
    }
    return contents;
}

std::vector<Files::Path> Files::List(const Path& folder) {
    std::vector<Path> files;
    try {
        // A default-constructed iterator is the end iterator, so a missing folder gives no
        // entries.
        for (const auto& entry : Exists(folder) ? std::filesystem::directory_iterator(folder)
                                                : std::filesystem::directory_iterator()) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Fail("list", folder, error.code());
    }
    // The system lists entries in no particular order.
    std::ranges::sort(files);
    return files;
}

void Files::Write(const Path& file, std::string_view contents) {
    Replace(file, contents, true);
}

void Files::WriteUnsynced(const Path& file, std::string_view contents) {
    Replace(file, contents, false);
}

void Files::Replace(const Path& file, std::string_view contents, bool waitsForTheDisk) {
    CreateParent(file);
    // The draft, "save.json.part" for "save.json", lies in the same folder, so that the rename
    // stays within one file system and swaps the file in one step.
    const Path draft = Path(file) += ".part";
    const FileDescriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the bytes reach the disk before the rename, or a power loss could leave
    // the new name on missing contents. The first step that fails skips the others, and the old
    // file stays.
    const bool written = output.IsOpen() && WriteAll(output, contents) &&
                         (!waitsForTheDisk || ::fdatasync(output.Number()) == 0) &&
                         ::rename(draft.c_str(), file.c_str()) == 0;
    if (!written) {
        // Taken before unlink, which may overwrite errno.
        const std::error_code error = LastError();
        ::unlink(draft.c_str());
        Fail("write", file, error);
    }
}

void Files::Append(const Path& file, std::string_view contents) {
    CreateParent(file);
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!output.IsOpen()) {
        Fail("write", file, LastError());
    }
    // The length to go back to if the write fails halfway.
    const off_t oldSize = ::lseek(output.Number(), 0, SEEK_END);
    if (WriteAll(output, contents)) {
        return;
    }
    const std::error_code error = LastError();
    // A file that was new or empty is removed, and a longer one is cut back to its old length. The
    // message tells whether this worked.
    const int undone =
        oldSize == 0 ? ::unlink(file.c_str()) : ::ftruncate(output.Number(), oldSize);
    Fail(undone == 0 ? "write" : "write or restore", file, error);
}

void Files::CreateFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Fail("create the folder", folder, error);
    }
}

void Files::Delete(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        Fail("delete", file, error);
    }
}

bool Files::IsPlainName(std::string_view name) {
    // The length is given because the zero byte would otherwise end the text. Names such as "a..b"
    // pass, since only a whole "." or ".." is refused.
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(Forbidden) == std::string_view::npos;
}

} // namespace engine
