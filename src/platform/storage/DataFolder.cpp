/*
 * Creates the data folder, checks it and claims it with an exclusive file lock; a failure on the
 * way ends in a StartupError.
 */
#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/StartupError.h"

namespace platform {
namespace {

[[noreturn]] void ThrowUnwritable(const std::string& folder, int error) {
    throw StartupError(
        fmt::format("The data folder {} cannot be written: {}", folder, std::generic_category().message(error)));
}

std::string Prepared(std::string folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) ThrowUnwritable(folder, error.value());
    // Execute permission on a folder is what lets files in it be opened or created.
    if (access(folder.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(folder, errno);
    return folder;
}

}  // namespace

// The path has to be initialised first, because opening the lock file needs the folder to exist.
DataFolder::DataFolder(std::string folder)
    : path(Prepared(std::move(folder))), lock(open(PathOf("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (!lock.IsOpen()) ThrowUnwritable(path, errno);
    // The kernel frees the lock when the process ends, even in a crash, so a lock file left behind
    // blocks nobody.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) ThrowUnwritable(path, errno);
        throw StartupError(fmt::format("Another game is already running on the data folder {}", path));
    }
    // A limit on the size of files is then a write error like any other, instead of the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string DataFolder::PathOf(std::string_view fileName) const { return fmt::format("{}/{}", path, fileName); }

}  // namespace platform
