#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/StartupError.h"

namespace drive {

/// A data folder for one run of a tool, which leaves the player's own alone.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw platform::StartupError("cannot create " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "velkrane2-XXXXXX";
};

}  // namespace drive
