/*
 * Keeps blobs in one SQLite table under owner and key. Each operation is a temporary Statement
 * that prepares, binds and steps once, and is finalized at the end of the expression. The results
 * of opening, preparing, binding and stepping go through Check, which turns an error into an
 * exception. Outside a Transaction each write commits by itself; inside one it lasts only if
 * Commit succeeds.
 */
#include "sandbox/store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sandbox {
namespace {

// How long SQLite keeps trying when another connection holds the lock, before the call fails as
// busy.
constexpr int busyMilliseconds = 2000;

// A step reports success as SQLITE_ROW or SQLITE_DONE, so these pass as well as SQLITE_OK.
void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(std::string("the accounts: ") + sqlite3_errmsg(connection));
}

void Execute(sqlite3* connection, const char* sql) {
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

/// Bound and stepped once. The values must outlive it.
class Statement {
public:
    template <class... Values>
    Statement(sqlite3* connection, const char* sql, const Values&... values) {
        sqlite3_stmt* prepared = nullptr;
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
        // Owned before anything is bound, so that a failing bind still finalizes the statement.
        _statement.reset(prepared);
        // SQLite numbers parameters from 1, hence the increment before use. The fold binds from
        // left to right, so the values must come in the order of the question marks.
        int position = 0;
        (Check(connection, Bind(++position, values)), ...);
        _result = sqlite3_step(prepared);
        Check(connection, _result);
    }

    std::optional<engine::Bytes> Blob() const {
        // No row gives nullopt, while a row with an empty blob gives empty Bytes.
        if (_result != SQLITE_ROW) return std::nullopt;
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(_statement.get(), 0));
        return engine::Bytes(bytes, bytes + sqlite3_column_bytes(_statement.get(), 0));
    }

private:
    int Bind(int position, int64_t number) { return sqlite3_bind_int64(_statement.get(), position, number); }
    int Bind(int position, std::string_view text) {
        // SQLITE_STATIC makes SQLite use the caller's memory without a copy.
        return sqlite3_bind_text(_statement.get(), position, text.data(), int(text.size()), SQLITE_STATIC);
    }
    int Bind(int position, engine::ByteView blob) {
        return sqlite3_bind_blob(_statement.get(), position, blob.data(), int(blob.size()), SQLITE_STATIC);
    }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
    int _result = SQLITE_OK;
};

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // Taken over before the check, since sqlite3_open usually hands out a connection even when it
    // fails; it must be closed, and Check reads the message from it.
    _connection.reset(connection);
    Check(connection, result);
    sqlite3_busy_timeout(connection, busyMilliseconds);
    // A commit then survives the death of the process without waiting for the disk.
    Execute(connection, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                        "CREATE TABLE IF NOT EXISTS records ("
                        "  owner INTEGER NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL, PRIMARY KEY (owner, key))");
}

std::optional<engine::Bytes> Database::Read(AccountId owner, std::string_view key) {
    return Statement(_connection.get(), "SELECT value FROM records WHERE owner = ? AND key = ?", owner, key).Blob();
}

void Database::Write(AccountId owner, std::string_view key, engine::ByteView value) {
    Statement(_connection.get(), "REPLACE INTO records VALUES (?, ?, ?)", owner, key, value);
}

void Database::Erase(AccountId owner, std::string_view key) {
    Statement(_connection.get(), "DELETE FROM records WHERE owner = ? AND key = ?", owner, key);
}

void Database::EraseAllOf(AccountId owner) {
    Statement(_connection.get(), "DELETE FROM records WHERE owner = ?", owner);
}

Database::Transaction::Transaction(Database& database) : _connection(database._connection.get()) {
    // IMMEDIATE takes the write lock here rather than at the first write, so a wait for another
    // writer happens before any work is done.
    Execute(_connection, "BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Autocommit is off only while a transaction is open, so after a successful Commit there is
    // nothing to roll back. The result is ignored because a destructor must not throw.
    if (!sqlite3_get_autocommit(_connection)) sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    Execute(_connection, "COMMIT");
}

} // namespace sandbox
