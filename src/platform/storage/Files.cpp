/*
 * Reads and writes whole files with POSIX calls and reports failure by return value. An overwrite
 * is built in a draft that is then renamed, while a failed append is cut back to the old length.
 */
#include "platform/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/FileDescriptor.h"
#include "platform/Log.h"

namespace platform {
namespace {

FileDescriptor OpenForWriting(const std::string& path, int mode) {
    return FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644));
}

bool WriteAll(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.Get(), content.data(), content.size());
        // A signal may interrupt the call, and a write may take less than asked: after 4 of 10
        // bytes, the loop goes on with the last 6.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

// Reports errno, so it must run before another call can change it.
void LogFailure(const std::string& path) {
    Log::Error("Cannot write {}: {}", path, std::generic_category().message(errno));
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return std::nullopt;

    std::string content;
    char buffer[16384];
    while (const ssize_t count = read(file.Get(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(buffer, count);
    }
    return content;
}

std::string ReadFirstLine(const std::string& path) {
    const std::string content = ReadFile(path).value_or("");
    // Without a newline, find gives npos and the whole content is returned.
    return content.substr(0, content.find('\n'));
}

bool WriteFileAtomically(const std::string& path, std::string_view content, Outlast outlast) {
    const std::string draft = path + ".new";
    const FileDescriptor file = OpenForWriting(draft, O_TRUNC);
    // The order matters: the draft is complete, and on disk if asked, before the rename puts it in
    // place in one step.
    if (file.IsOpen() && WriteAll(file, content) && (outlast == Outlast::Crash || fsync(file.Get()) == 0) &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    LogFailure(path);
    unlink(draft.c_str());
    return false;
}

bool AppendToFile(const std::string& path, std::string_view content) {
    const FileDescriptor file = OpenForWriting(path, O_APPEND);
    const off_t end = file.IsOpen() ? lseek(file.Get(), 0, SEEK_END) : -1;
    if (end >= 0 && WriteAll(file, content)) return true;
    LogFailure(path);
    // A half-written line left in place would run into the next one.
    if (end >= 0 && ftruncate(file.Get(), end) != 0) LogFailure(path);
    return false;
}

}  // namespace platform
