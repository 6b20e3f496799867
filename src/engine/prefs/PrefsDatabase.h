#pragma once

#include "engine/prefs/Prefs.h"

#include <memory>
#include <optional>

struct sqlite3;

namespace engine {

// SQLite refused. The message names the file.
class DatabaseError final : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged)
        : std::runtime_error(message), _damaged(damaged) {}

    // Whether the file is at fault, rather than the disk or its permissions.
    bool IsDamage() const { return _damaged; }

private:
    bool _damaged;
};

// One connection to the SQLite file behind Prefs. Every failure is a DatabaseError.
class PrefsDatabase final {
public:
    // A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<Prefs::Value>, std::less<>>;

    // The write-ahead log lies beside the file, under its name and this.
    static constexpr const char* LogSuffix = "-wal";

    enum class Access {
        ReadWrite,
        // Needs no room and no write permission, but does not see the write-ahead log.
        Snapshot,
    };

    // How Sync has the disk keep a file, fdatasync by default. Tests give another before the store
    // opens, to count the syncs or to refuse them.
    static int (*syncFile)(int descriptor);

    PrefsDatabase(std::filesystem::path file, Access access);

    // Rows read before a failure stay in the table.
    void ReadInto(Prefs::Table& table);
    // One transaction. It survives a crash of the process, and after Sync a loss of power.
    void Write(const Changes& changes);
    void Sync();
    // Moves the log into the file. The next Write then waits for the disk once.
    void FoldLog();
    // When this is the last connection to close, it leaves a single file behind.
    void RemoveLogOnClose();

private:
    class Statement;
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Execute(const char* sql);
    void Check(int code) const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _connection;
};

} // namespace engine
