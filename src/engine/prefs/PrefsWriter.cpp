#include "engine/prefs/PrefsWriter.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

constexpr std::chrono::milliseconds CommitInterval{700};
// What a loss of power may take back when nothing asks for a sync.
constexpr std::chrono::seconds SyncInterval{30};
// The log grows by each commit until it is folded into the file.
constexpr int CommitsPerFold = 100;

} // namespace

PrefsWriter::PrefsWriter(std::filesystem::path file)
    : _file(std::move(file)), _thread([this](std::stop_token stop) { Run(stop); }) {}

void PrefsWriter::Submit(PrefsDatabase::Changes changes) {
    const std::scoped_lock lock(_mutex);
    changes.merge(_pending);
    _pending = std::move(changes);
}

bool PrefsWriter::Commit() {
    const std::scoped_lock commitLock(_commitMutex);
    std::unique_lock lock(_mutex);
    PrefsDatabase::Changes changes = std::exchange(_pending, {});
    if (changes.empty()) {
        return true;
    }
    lock.unlock();

    try {
        if (!_database) {
            _database.emplace(_file, PrefsDatabase::Access::ReadWrite);
        }
        _database->Write(changes);
    } catch (const DatabaseError& error) {
        NoteFailure(error);
        lock.lock();
        // Merging keeps a key's newer change where there is one.
        _pending.merge(changes);
        return false;
    }
    _needsSync = true;
    ++_commitsSinceFold;
    lock.lock();
    _failing = false;
    return true;
}

void PrefsWriter::RequestSync() {
    {
        const std::scoped_lock lock(_mutex);
        _isSyncRequested = true;
    }
    _wake.notify_all();
}

std::optional<std::string> PrefsWriter::TakeFailure() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

void PrefsWriter::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        bool isSyncRequested = false;
        {
            std::unique_lock lock(_mutex);
            _wake.wait_for(lock, stop, CommitInterval, [this] { return _isSyncRequested; });
            isSyncRequested = std::exchange(_isSyncRequested, false);
        }
        Commit();
        if (isSyncRequested || Clock::now() - _lastSync >= SyncInterval) {
            Sync();
        }
    }
    // The thread may be stopped before its first round, or just after a flush.
    Sync();
    if (_syncDatabase) {
        _syncDatabase->RemoveLogOnClose();
    }
}

void PrefsWriter::Sync() {
    if (!_needsSync.exchange(false)) {
        return;
    }
    _lastSync = Clock::now();
    try {
        if (!_syncDatabase) {
            // Opening may have to create the file, which only one connection can do at a time.
            const std::scoped_lock lock(_commitMutex);
            _syncDatabase.emplace(_file, PrefsDatabase::Access::ReadWrite);
        }
        _syncDatabase->Sync();
        if (_commitsSinceFold >= CommitsPerFold) {
            _commitsSinceFold = 0;
            _syncDatabase->FoldLog();
        }
    } catch (const DatabaseError& error) {
        // Cleared before the attempt, so that no commit during it goes unsynced.
        _needsSync = true;
        NoteFailure(error);
    }
}

void PrefsWriter::NoteFailure(const DatabaseError& error) {
    const std::scoped_lock lock(_mutex);
    if (!std::exchange(_failing, true)) {
        _failure = error.what();
    }
}

} // namespace engine
