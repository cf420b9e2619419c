#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/SavedValue.h"

struct sqlite3;

namespace platform {

class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& reason, bool isDamage) : std::runtime_error(reason), isDamage(isDamage) {}

    /// The file is at fault, as opposed to its circumstances, such as a full disk or another program's lock.
    bool isDamage;
};

/// The SQLite database that holds the preferences. Every operation may throw SaveError. One thread at a time.
class SaveFile {
public:
    /// Creates the file if it is missing. One that exists is checked, and not written to unless it is sound.
    explicit SaveFile(const std::string& path);

    /// Leaves out what the game could not have stored.
    SavedValues Read() const;

    /// Commits all of the changes or none.
    void Write(const SavedValues& changes);

    /// The bytes of a single file that holds everything committed.
    std::string Snapshot() const;

private:
    void CheckIntegrity() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace platform
