/*
 * Opens the save, replaces it when it is damaged, and then refreshes its backup. OpenOrRecoverSave
 * tries save.db first; if TryOpen finds damage, Recover settles on the backup or a new file and
 * opens the path again. The backup is rewritten only from a save that has been opened and read.
 */
#include "platform/storage/SaveRecovery.h"

#include <filesystem>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

OpenedSave Open(const std::string& path) {
    SaveFile file(path);
    SavedValues values = file.Read();
    return {std::move(file), std::move(values)};
}

/// Nothing when the file is damaged.
std::optional<OpenedSave> TryOpen(const std::string& path) {
    try {
        return Open(path);
    } catch (const SaveError& error) {
        // Rethrown so that a lock or a full disk does not get a sound save set aside.
        if (!error.isDamage) throw;
        Log::Warning("The save {} is damaged: {}", path, error.what());
        return std::nullopt;
    }
}

void SetAside(const std::string& path) {
    std::string aside;
    // Takes the first free number: with damaged-1 present, the file becomes damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    // The side files move along under matching names. Left behind, an old log would lie beside the
    // file that takes the save's place.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    Log::Warning("It was set aside as {}", aside);
}

OpenedSave Recover(const std::string& path, const std::string& backup) {
    // The copy is checked before the save is moved, so that a full disk cannot leave the game with neither.
    const bool hasBackup = fs::exists(backup);
    // A missing backup is not tried, since opening would create it. The opened copy is a
    // temporary, closed again before the renames below.
    const bool isBackupSound = hasBackup && TryOpen(backup);
    if (hasBackup && !isBackupSound) SetAside(backup);

    SetAside(path);
    if (isBackupSound) fs::rename(backup, path);
    Log::Warning("The game goes on {}",
                 isBackupSound ? "from the copy made at its last good start" : "with a new save");
    return Open(path);
}

}  // namespace

OpenedSave OpenOrRecoverSave(const DataFolder& folder) {
    const std::string path = folder.PathOf("save.db");
    const std::string backup = folder.PathOf("save.db.backup");
    try {
        std::optional<OpenedSave> save = TryOpen(path);
        if (!save) save = Recover(path, backup);
        WriteFileAtomically(backup, save->file.Snapshot(), Outlast::PowerCut);
        return std::move(*save);
    } catch (const std::runtime_error& error) {
        // A failed rename ends here too, as filesystem_error is a runtime_error.
        throw StartupError(fmt::format("The save {} cannot be used: {}", path, error.what()));
    }
}

}  // namespace platform
