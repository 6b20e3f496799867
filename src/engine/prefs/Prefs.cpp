/*
 * Keeps the values in a table in memory and gathers what changed in frameChanges, which EndFrame
 * or Flush passes to the background writer. Open locks the folder, loads the stored values and
 * creates a writer if Load finds that writing loses nothing. Without a writer, reads and sets
 * still work in memory, and Flush reports false while the store is open. Close undoes this in
 * reverse.
 */
#include "engine/prefs/Prefs.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsWriter.h"
#include "engine/system/FileDescriptor.h"
#include "engine/system/Files.h"

#include <cerrno>
#include <sys/file.h>
#include <utility>

namespace engine {
namespace {

using Path = std::filesystem::path;

constexpr const char* FileName = "prefs.db";
constexpr const char* LogSuffix = PrefsDatabase::LogSuffix;

struct Store {
    Prefs::Table values;
    // The last change of each key since the hand-over; an empty optional stands for a deletion.
    PrefsDatabase::Changes frameChanges;
    std::optional<FileDescriptor> folderLock;
    // Absent before Open, and when writing could bury values that we were unable to read.
    std::optional<PrefsWriter> writer;
    Prefs::Writer beforeHandOver = nullptr;
    // How many calls of CommitTogether are under way; their flushes wait for the outermost.
    int togetherDepth = 0;
    // Tells "not opened yet" from "opened, but unable to write", as the writer is absent in both.
    bool isOpen = false;
};

Store store;

template <class T>
const T* Find(std::string_view key) {
    const auto found = store.values.find(key);
    // A value of another type gives null as well, just like a missing key.
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Prefs::Value value) {
    const auto found = store.values.find(key);
    // Setting an equal value causes no write. The comparison includes the type, so the float 1.0
    // does replace the int 1.
    if (found != store.values.end() && found->second == value) {
        return;
    }
    store.frameChanges.insert_or_assign(std::string(key), value);
    store.values.insert_or_assign(std::string(key), std::move(value));
}

// The folder itself is locked, which also works on a read-only disk.
void LockFolder(const Path& folder) {
    store.folderLock.emplace(folder, O_RDONLY | O_DIRECTORY);
    // Only a lock held elsewhere stops the opening; when locking fails for another reason, the
    // game goes on.
    if (flock(store.folderLock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        store.folderLock.reset();
        throw DataFolderInUse(
            fmt::format("The game is already running on the data folder {}. Close that copy first.",
                        folder.string()));
    }
}

Path WithSuffix(Path file, std::string_view suffix) {
    return file += suffix;
}

// Moves a damaged store out of the way, and starts a new one with what could be read of it.
bool SetAside(const Path& file, const DatabaseError& damage) {
    Path aside;
    // Looks for a free name, so earlier damaged copies are kept: if "prefs.db.damaged-1" exists,
    // this one becomes "prefs.db.damaged-2".
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = WithSuffix(file, fmt::format(".damaged-{}", number));
    }
    try {
        // The companion files move along under matching names, so that none of them stays beside
        // the new database.
        for (const char* suffix : {"", LogSuffix, "-shm"}) {
            if (Files::Exists(WithSuffix(file, suffix))) {
                std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
            }
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("[Prefs] The saved data is damaged ({}) and cannot be set aside ({}). Nothing "
                   "will be saved in this run.",
                   damage.what(), error.code().message());
        return false;
    }
    Log::Error("[Prefs] The saved data is damaged ({}). It was set aside as {}.", damage.what(),
               aside.string());
    // The new file starts out empty, so all that was read has to be queued again. insert leaves
    // changes that are already queued as they are.
    store.frameChanges.insert(store.values.begin(), store.values.end());
    return true;
}

// Reads what a full or read-only disk still gives, and tells whether that was everything.
bool LoadSnapshot(const Path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        // A file that does not exist leaves nothing to lose. If even that cannot be found out,
        // writing is ruled out.
        return !error;
    }
    try {
        PrefsDatabase(file, PrefsDatabase::Access::Snapshot).ReadInto(store.values);
    } catch (const DatabaseError& failure) {
        Log::Error("[Prefs] The saved data cannot be read: {}", failure.what());
        return false;
    }
    const auto logSize = std::filesystem::file_size(WithSuffix(file, LogSuffix), error);
    // A log with content may hold changes that the snapshot lacks, so the result is false and no
    // writer is made. A missing log sets the error and counts as empty.
    return error || logSize == 0;
}

// Tells whether it is safe to write to the file afterwards.
bool Load(const Path& file) {
    try {
        // The database is a temporary, closed again before SetAside renames the file or Open
        // creates the writer.
        PrefsDatabase(file, PrefsDatabase::Access::ReadWrite).ReadInto(store.values);
        return true;
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) {
            return SetAside(file, error);
        }
        Log::Error("[Prefs] Progress cannot be saved: {}", error.what());
        return LoadSnapshot(file);
    }
}

// Must run before frameChanges is handed over, so that what it sets goes out in the same batch.
void WriteKeptElsewhere() {
    if (store.beforeHandOver) {
        store.beforeHandOver();
    }
}

void ReportWriteFailure() {
    if (const auto failure = store.writer->TakeFailure()) {
        Log::Error("[Prefs] Progress cannot be saved: {}", *failure);
    }
}

} // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Prefs::Has(std::string_view key) {
    return store.values.contains(key);
}

const Prefs::Table& Prefs::All() {
    return store.values;
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::Delete(std::string_view key) {
    const auto found = store.values.find(key);
    if (found != store.values.end()) {
        // The deletion is recorded first, because it copies the key out of the entry that is
        // erased next.
        store.frameChanges.insert_or_assign(found->first, std::nullopt);
        store.values.erase(found);
    }
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : store.values) {
        store.frameChanges.insert_or_assign(key, std::nullopt);
    }
    store.values.clear();
}

void Prefs::SetBeforeHandOver(Writer write) {
    store.beforeHandOver = write;
}

bool Prefs::Flush() {
    // The outermost CommitTogether commits it before it returns.
    if (store.togetherDepth > 0) {
        return true;
    }
    WriteKeptElsewhere();
    if (!store.writer) {
        // Before Open this is true: the changes stay queued until there is a writer. Once open, a
        // missing writer means that nothing can be saved.
        return !store.isOpen;
    }
    // The exchange leaves an empty map behind, ready for the next changes.
    store.writer->Submit(std::exchange(store.frameChanges, {}));
    const bool committed = store.writer->Commit();
    // A flush marks what must outlast even a loss of power: a purchase, a pause, the quit.
    store.writer->RequestSync();
    ReportWriteFailure();
    return committed;
}

bool Prefs::CommitTogether(const std::function<void()>& work) {
    struct Depth {
        Depth() { ++store.togetherDepth; }
        ~Depth() { --store.togetherDepth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    {
        // The inner block ends before Flush, which would otherwise still see a depth above 0 and
        // skip the commit. In nested calls the inner one goes from 2 back to 1 and its Flush just
        // returns true; the outer one reaches 0 and commits. If the work throws, the count is
        // still restored, and its changes stay queued for the next hand-over.
        const Depth depth;
        work();
    }
    return Flush();
}

void Prefs::Open(const Path& folder) {
    if (store.isOpen) {
        // Saves the earlier store to its own folder and forgets its values, so they do not leak
        // into the new one.
        Close();
    }
    try {
        Files::CreateFolder(folder);
    } catch (const FileError& error) {
        // Not fatal here: the values can still live in memory.
        Log::Error("[Prefs] {}", error.what());
    }
    // Comes before isOpen is set and anything is read, so DataFolderInUse leaves the store closed.
    LockFolder(folder);
    store.isOpen = true;
    if (Load(folder / FileName)) {
        store.writer.emplace(folder / FileName);
    }
}

void Prefs::EndFrame() {
    WriteKeptElsewhere();
    if (!store.writer) {
        // The changes stay in frameChanges, so none is lost while there is no writer.
        return;
    }
    if (!store.frameChanges.empty()) {
        store.writer->Submit(std::exchange(store.frameChanges, {}));
    }
    // The writer works in the background, so a failure may belong to an earlier frame's changes.
    ReportWriteFailure();
}

void Prefs::Close() {
    Flush();
    // The writer goes before the lock, so that it is finished with the folder by the time another
    // copy of the game can take it.
    store.writer.reset();
    store.folderLock.reset();
    store.values.clear();
    store.frameChanges.clear();
    store.isOpen = false;
}

} // namespace engine
