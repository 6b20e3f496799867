/*
 * Keeps key-value rows in one SQLite table, over a connection opened either for writing with a
 * write-ahead log or read-only. SQL with nothing to bind or read goes through Execute, the rest
 * through a Statement, and both hand their result codes to Check, which throws on failure. Write
 * commits to the log without waiting for the disk, Sync flushes that log, and FoldLog copies it
 * into the main file. The constructor turns off SQLite's own folding, so the caller decides when
 * that happens.
 */
#include "engine/prefs/PrefsDatabase.h"

#include "engine/net/Url.h"
#include "engine/system/FileDescriptor.h"

#include <cerrno>
#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

constexpr int BusyTimeoutMilliseconds = 1000;

} // namespace

// A prepared statement whose first column or parameter is a key and whose second is its value.
class PrefsDatabase::Statement final {
public:
    Statement(PrefsDatabase& database, const char* sql) : _database(database) {
        sqlite3_stmt* prepared = nullptr;
        database.Check(sqlite3_prepare_v2(database._connection.get(), sql, -1, &prepared, nullptr));
        _statement.reset(prepared);
    }

    bool NextRow() {
        const int code = sqlite3_step(_statement.get());
        _database.Check(code);
        return code == SQLITE_ROW;
    }

    // Serves both statements of Write. A deletion has a single parameter, so without a value there
    // is nothing more to bind; otherwise the visit picks the Bind overload for the type that the
    // value holds.
    void Run(const std::string& key, const std::optional<Prefs::Value>& value) {
        Bind(1, key);
        if (value) {
            std::visit([this](const auto& typed) { Bind(2, typed); }, *value);
        }
        NextRow();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, and
        // Write runs the same one for many keys.
        sqlite3_reset(_statement.get());
    }

    std::string Text(int column) const {
        // The pointer is fetched before the size, the order that SQLite advises. It is null for a
        // zero-length blob, which becomes an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
        const int size = sqlite3_column_bytes(_statement.get(), column);
        return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
    }

    Prefs::Value Value(int column) const {
        switch (sqlite3_column_type(_statement.get(), column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(_statement.get(), column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(_statement.get(), column));
        default:
            return Text(column);
        }
    }

private:
    void Bind(int index, int value) {
        _database.Check(sqlite3_bind_int(_statement.get(), index, value));
    }

    void Bind(int index, float value) {
        _database.Check(sqlite3_bind_double(_statement.get(), index, value));
    }

    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the string must
    // outlive the step. Run steps before its arguments can go away.
    void Bind(int index, const std::string& value) {
        _database.Check(sqlite3_bind_text64(_statement.get(), index, value.data(), value.size(),
                                            SQLITE_STATIC, SQLITE_UTF8));
    }

    PrefsDatabase& _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

int (*PrefsDatabase::syncFile)(int descriptor) = ::fdatasync;

// sqlite3_close refuses while a statement is still unfinalized. Statements are therefore locals of
// the methods here and never outlive a call.
void PrefsDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PrefsDatabase::PrefsDatabase(std::filesystem::path file, Access access) : _file(std::move(file)) {
    const bool snapshot = access == Access::Snapshot;
    const std::string address =
        fmt::format("file:{}?{}", Url::Escape(_file.string()), snapshot ? "immutable=1" : "");
    const int flags = snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

    sqlite3* connection = nullptr;
    const int code =
        sqlite3_open_v2(address.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it before the check
    // lets Check read its message and still gets it closed.
    _connection.reset(connection);
    Check(code);
    if (snapshot) {
        return;
    }

    // The log is folded only when we say so: that is slow, and must not touch a damaged file.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_wal_autocheckpoint(connection, 0);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    // The value column has no declared type, so SQLite converts nothing and Value can tell
    // integers, floats and text apart by how they were stored.
    Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void PrefsDatabase::ReadInto(Prefs::Table& table) {
    Statement rows(*this, "SELECT key, value FROM prefs");
    while (rows.NextRow()) {
        table.try_emplace(rows.Text(0), rows.Value(1));
    }
    Statement check(*this, "PRAGMA quick_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") {
        throw DatabaseError(fmt::format("{}: {}", _file.string(), check.Text(0)), true);
    }
}

void PrefsDatabase::Write(const Changes& changes) {
    Statement store(*this, "REPLACE INTO prefs (key, value) VALUES (?, ?)");
    Statement remove(*this, "DELETE FROM prefs WHERE key = ?");
    // Taking the write lock at once makes a busy database fail here, before a row has changed and
    // outside the try, where there is nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes) {
            (value ? store : remove).Run(key, value);
        }
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // SQLite may have rolled back by itself, in which case this fails and need not do more.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsDatabase::Sync() {
    // SQLite has no call for this alone. It keeps no locks on the log that closing could drop.
    const FileDescriptor log(_file.string() + LogSuffix, O_RDONLY);
    if (log.IsOpen() && syncFile(log.Number()) != 0) {
        const std::string reason = std::generic_category().message(errno);
        throw DatabaseError(fmt::format("{}: {}", _file.string(), reason), false);
    }
}

void PrefsDatabase::FoldLog() {
    // PASSIVE copies what it can without waiting for readers or writers, so part of the log may
    // remain.
    Execute("PRAGMA wal_checkpoint(PASSIVE)");
}

void PrefsDatabase::RemoveLogOnClose() {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PrefsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

// A full disk, for example, gives SQLITE_FULL and so an error that is not damage, while
// SQLITE_NOTADB counts as damage.
void PrefsDatabase::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
        return;
    }
    // Our statements are sound, so a plain error means that the file's schema is not ours.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw DatabaseError(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get())),
                        damaged);
}

} // namespace engine
