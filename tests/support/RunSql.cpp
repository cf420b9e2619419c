/*
 * Runs a script on a database file through a connection of its own, and throws with SQLite's
 * message if it fails.
 */
#include "support/RunSql.h"

#include <memory>
#include <stdexcept>

#include <sqlite3.h>

std::string RunSql(const std::string& savePath, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(savePath.c_str(), &database);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(database, sqlite3_close);
    // The game may hold a lock on the same file, so wait up to 10 seconds for it.
    sqlite3_busy_timeout(database, 10'000);

    std::string rows;
    const auto addRow = [](void* text, int, char** columns, char**) {
        auto& joined = *static_cast<std::string*>(text);
        // A NULL becomes the word, so rows of 1, NULL and 3 give "1 NULL 3".
        joined.append(joined.empty() ? "" : " ").append(columns[0] ? columns[0] : "NULL");
        return 0;
    };
    const std::string script = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);" + sql;
    if (sqlite3_exec(database, script.c_str(), addRow, &rows, nullptr) != SQLITE_OK) {
        // The exception copies the message before `closer` frees the connection that owns it.
        throw std::runtime_error(sqlite3_errmsg(database));
    }
    return rows;
}
