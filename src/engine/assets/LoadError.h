#pragma once

#include <string>

#include "platform/StartupError.h"

namespace engine {

/// Where something was authored. Line 0 stands for the whole file.
struct Origin {
    std::string file;
    int line = 0;
};

/// A missing or broken asset.
class LoadError : public platform::StartupError {
public:
    LoadError(const Origin& origin, const std::string& problem)
        : StartupError(origin.file + (origin.line > 0 ? ":" + std::to_string(origin.line) : "") + ": " + problem) {}
};

}  // namespace engine
