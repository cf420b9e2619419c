/*
 * Makes a uniquely named folder below the system's temporary one, and reads and writes files in it
 * by relative name.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/storage/Files.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "velkrane2-XXXXXX") {
    // mkdtemp replaces the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// An absolute `name` would replace the folder's path instead of extending it.
std::string TempFolder::PathOf(std::string_view name) const { return fs::path(path) / name; }

void TempFolder::Write(std::string_view name, std::string_view content) const {
    const fs::path file = PathOf(name);
    fs::create_directories(file.parent_path());
    if (!platform::WriteFileAtomically(file, content)) throw std::runtime_error("Cannot write " + file.string());
}

std::string TempFolder::Read(std::string_view name) const { return platform::ReadFile(PathOf(name)).value_or(""); }
