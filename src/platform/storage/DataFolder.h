#pragma once

#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace platform {

/// The folder that holds everything the game keeps between runs. One game at a time has it.
class DataFolder {
public:
    /// Creates the folder if need be. Throws StartupError when it cannot be written or another game has it.
    explicit DataFolder(std::string folder);

    std::string PathOf(std::string_view fileName) const;

private:
    std::string path;
    FileDescriptor lock;
};

}  // namespace platform
