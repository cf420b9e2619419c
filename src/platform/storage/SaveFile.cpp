/*
 * Wraps one SQLite connection that reads, writes and copies a table of keys and values. The
 * constructor opens the file, checks it if it was there before, and only then creates the table
 * and sets the journal mode. Statement prepares, binds and steps one query and finalizes it when
 * it leaves scope, which has to happen before the connection is closed. Failures surface as
 * SaveError, whose flag lets the caller tell a damaged file from a passing obstacle.
 */
#include "platform/storage/SaveFile.h"

#include <cmath>
#include <limits>
#include <utility>

#include <sqlite3.h>
#include <unistd.h>

namespace platform {
namespace {

// How long SQLite keeps retrying a lock held by another connection before the call fails as busy,
// which is not counted as damage.
constexpr int kLockPatienceMs = 1000;

// Call it right after the failing call, since the next one on the same connection replaces the
// error. SQLITE_ERROR counts as damage because a query on a missing table ends with it, as when
// `prefs` is gone.
[[noreturn]] void ThrowLastError(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
                          sqlite3_extended_errcode(database) == SQLITE_IOERR_READ;
    throw SaveError(sqlite3_errmsg(database), isDamage);
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowLastError(database);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        // If this throws, the destructor does not run, but nothing leaks: SQLite leaves the
        // statement null when preparing fails.
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    // True when a row is ready, false at the end; anything else throws.
    bool NextRow() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowLastError(database);
        return result == SQLITE_ROW;
    }

    template <class... Values>
    void Run(const Values&... values) {
        // SQLite numbers parameters from 1 and the fold runs left to right, so Run(key, value)
        // binds the key to 1 and the value to 2.
        int index = 0;
        (Check(Bind(++index, values)), ...);
        NextRow();
        // Without the reset the statement could not be bound again for the next key.
        sqlite3_reset(statement);
    }

    std::string Text(int column) const {
        const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The size is asked for after the text, because fetching the text may convert the value
        // and change its length. Passing the size also keeps zero bytes inside the text.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

    SavedValue Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(statement, column);
                // A number outside the range of int, such as 3000000000, becomes the empty value
                // instead of being cut to fit.
                return std::in_range<int>(number) ? SavedValue{static_cast<int>(number)} : SavedValue{};
            }
            case SQLITE_FLOAT: {
                const double number = sqlite3_column_double(statement, column);
                // Checked before the cast, which is undefined for a double out of range: 1e39
                // exceeds the largest float, about 3.4e38, and becomes the empty value.
                const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
                return fits ? SavedValue{static_cast<float>(number)} : SavedValue{};
            }
            case SQLITE_TEXT: return Text(column);
            default: return {};
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) ThrowLastError(database);
    }

    int Bind(int index, const std::string& text) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live until
        // the step is done. In Run it belongs to the caller's arguments, which do.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // The empty alternative must not get here, as std::get would throw; Write sends it to the
    // DELETE statement.
    int Bind(int index, const SavedValue& value) {
        if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
        if (const float* number = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *number);
        return Bind(index, std::get<std::string>(value));
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

SaveFile::SaveFile(const std::string& path) : database(nullptr, sqlite3_close) {
    // Asked before opening, because opening may create the file.
    const bool isNew = access(path.c_str(), F_OK) != 0;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before the result is looked at, since SQLite may return a handle that needs
    // closing even when opening fails.
    database.reset(opened);
    if (result != SQLITE_OK) throw SaveError(sqlite3_errstr(result), !isNew);
    sqlite3_busy_timeout(opened, kLockPatienceMs);

    if (!isNew) CheckIntegrity();
    // SQLite quietly falls back to reading only when the file is write-protected. That is no
    // damage, so the save is not set aside for it.
    if (sqlite3_db_readonly(opened, "main")) throw SaveError("the file is read-only", false);
    // `value` has no declared type, so SQLite keeps each value in the kind it was bound as, and
    // Value can tell an int from a float.
    Execute(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    // In WAL mode, FULL syncs the log at each commit, so that a finished commit outlasts a power
    // cut.
    Execute(opened, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
}

void SaveFile::CheckIntegrity() const {
    // Closing would otherwise fold the write-ahead log into a file that turned out to be damaged.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Statement check(database.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw SaveError("it fails its integrity check", true);
    // To SQLite a file cut down to nothing is a sound database, only without tables.
    Execute(database.get(), "SELECT key, value FROM prefs LIMIT 0");

    // Reached only when the checks have passed. A throw above leaves the setting on while the
    // connection is closed.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

SavedValues SaveFile::Read() const {
    SavedValues values;
    Statement rows(database.get(), "SELECT key, value FROM prefs");
    while (rows.NextRow()) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void SaveFile::Write(const SavedValues& changes) {
    // IMMEDIATE takes the write lock now, so another program's lock shows up here, before there is
    // anything to roll back.
    Execute(database.get(), "BEGIN IMMEDIATE");
    try {
        Statement store(database.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(database.get(), "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, value] : changes) {
            if (std::holds_alternative<std::monostate>(value)) {
                erase.Run(key);
            } else {
                store.Run(key, value);
            }
        }
        // Inside the try, so that a commit that fails is rolled back as well.
        Execute(database.get(), "COMMIT");
    } catch (const SaveError&) {
        // After some errors SQLite has rolled back already, so this one may fail.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string SaveFile::Snapshot() const {
    sqlite3_int64 size = 0;
    // The pages are read through the connection, so what is still in the write-ahead log is
    // included. The buffer comes from SQLite's allocator and must go back through sqlite3_free.
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(database.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw SaveError("it cannot be copied", false);
    return {bytes.get(), bytes.get() + size};
}

}  // namespace platform
