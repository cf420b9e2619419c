/*
 * Resolves asset paths against an ordered list of source folders, and reads what it finds there.
 * Find settles which source wins, and ReadEnds, which Read also goes through, opens the file that
 * Find names. FilesIn and List merge the sources instead, since they give names and not places.
 * Lookup answers from the listings it has kept, so it asks the system once for each folder.
 */
#include "engine/assets/Assets.h"

#include <cerrno>
#include <filesystem>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/LoadError.h"
#include "platform/FileDescriptor.h"
#include "platform/StartupError.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Where a path lies in one source; an absolute path lies where it says.
std::string InSource(const std::string& source, std::string_view path) {
    // With source "a", the path "b.xml" gives "a/b.xml". An absolute path starts from an empty
    // string, which also keeps the slash below from being added.
    std::string file = path.starts_with('/') ? "" : source;
    if (!file.empty() && !file.ends_with('/')) file += '/';
    file += path;
    return file;
}

}  // namespace

AssetFolders AssetFolders::BesideProgram() {
    // The link leads to the running program, so the working directory does not matter.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) throw platform::StartupError("the game cannot find its own folder: " + error.message());
    const fs::path folder = program.parent_path();
    return {{folder / "assets"}, folder / "bitmaps"};
}

Assets::Assets(AssetFolders folders) : folders(std::move(folders)) {}

// A level looks up hundreds of files, so this goes straight to the system, without building paths.
std::optional<std::string> Assets::Find(std::string_view path) const {
    // The first source with a regular file there wins. A folder of that name is passed over and
    // the search goes on.
    for (const std::string& source : folders.sources) {
        std::string file = InSource(source, path);
        struct stat status{};
        if (stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return file;
    }
    return std::nullopt;
}

bool Assets::Lookup::Exists(std::string_view path) {
    // Without a slash the folder is empty, and slash + 1 wraps from npos to 0, so the whole path
    // is looked up as the name.
    const std::size_t slash = path.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? "" : path.substr(0, slash);
    auto found = folders.find(folder);
    // A folder that no source has is kept as an empty set, and is not read again either.
    if (found == folders.end()) found = folders.emplace(folder, Assets::Instance().FilesIn(folder)).first;
    return found->second.contains(path.substr(slash + 1));
}

std::set<std::string, std::less<>> Assets::FilesIn(std::string_view folder) const {
    std::set<std::string, std::less<>> names;
    for (const std::string& source : folders.sources) {
        const std::string path = InSource(source, folder);
        // A source without this folder gives null, for which closedir is not called. Otherwise it
        // is called on every way out.
        const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(path.c_str()), closedir);
        if (!listing) continue;
        while (const dirent* entry = readdir(listing.get())) {
            // Links, and what some file systems do not say, are followed as `Find` follows them.
            struct stat status{};
            const bool isFile = entry->d_type == DT_REG ||
                                ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
                                 stat((path + '/' + entry->d_name).c_str(), &status) == 0 && S_ISREG(status.st_mode));
            if (isFile) names.emplace(entry->d_name);
        }
    }
    return names;
}

// Half of npos is no less than half of any size, so ReadEnds takes the whole file.
std::string Assets::Read(std::string_view path) const { return ReadEnds(path, std::string::npos / 2); }

std::string Assets::ReadEnds(std::string_view path, std::size_t bytes) const {
    const std::optional<std::string> found = Find(path);
    const platform::FileDescriptor file(found ? open(found->c_str(), O_RDONLY | O_CLOEXEC) : -1);
    struct stat status{};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        throw LoadError({std::string{path}}, "the file is missing or cannot be read");
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // Halving the size avoids the overflow that doubling `bytes` could bring. The division rounds
    // down: with `bytes` at 100, a file of 201 is still read whole, and one of 202 gives its first
    // and last 100.
    const bool isWhole = size / 2 <= bytes;
    std::string read(isWhole ? size : 2 * bytes, '\0');
    const auto readAt = [&](std::size_t into, std::size_t from, std::size_t count) {
        // pread may deliver less than it was asked for, so the loop goes on from where it stopped.
        // Zero before the count is met means that the file has become shorter, and fails like an
        // error.
        while (count > 0) {
            const ssize_t got = pread(file.Get(), read.data() + into, count, static_cast<off_t>(from));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) throw LoadError({std::string{path}}, "the file cannot be read");
            into += static_cast<std::size_t>(got);
            from += static_cast<std::size_t>(got);
            count -= static_cast<std::size_t>(got);
        }
    };
    if (isWhole) {
        readAt(0, 0, size);
    } else {
        readAt(0, 0, bytes);
        readAt(bytes, size - bytes, bytes);
    }
    return read;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) const {
    // The set sorts the names, and keeps one where two sources hold the same file.
    std::set<std::string> names;
    for (const fs::path source : folders.sources) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(source / folder, ignored)) {
            const std::string name = entry.path().lexically_relative(source / folder);
            if (name.ends_with(ending)) names.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
