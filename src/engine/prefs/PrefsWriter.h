#pragma once

#include "engine/prefs/PrefsDatabase.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

// Commits batches of preference changes, from a thread of its own unless it is hurried.
//
// A commit survives a crash of the process at once. Syncing the disk, which only a loss of power
// needs, wears the flash and waits for it, so that is done when asked and otherwise seldom.
class PrefsWriter final {
public:
    explicit PrefsWriter(std::filesystem::path file);

    // A batch is never split between transactions.
    void Submit(PrefsDatabase::Changes changes);
    // Commits what was submitted, on the caller's thread. What fails is tried again later.
    bool Commit();
    // Has the writer's thread sync every commit so far to the disk without waiting for its time.
    void RequestSync();
    // Why writing has begun to fail; given once for each spell of failures.
    std::optional<std::string> TakeFailure();

private:
    using Clock = std::chrono::steady_clock;

    void Run(std::stop_token stop);
    void Sync();
    void NoteFailure(const DatabaseError& error);

    const std::filesystem::path _file;

    // Syncing waits for the disk, so it has a connection that no flush needs. It closes last.
    std::optional<PrefsDatabase> _syncDatabase;
    std::atomic<bool> _needsSync = true;
    std::atomic<int> _commitsSinceFold = 0;
    Clock::time_point _lastSync = Clock::now();

    // Held for a whole commit, so that batches reach the file in order.
    std::mutex _commitMutex;
    std::optional<PrefsDatabase> _database;

    std::mutex _mutex;
    std::condition_variable_any _wake;
    PrefsDatabase::Changes _pending;
    bool _isSyncRequested = false;
    bool _failing = false;
    std::optional<std::string> _failure;

    std::jthread _thread;
};

} // namespace engine
