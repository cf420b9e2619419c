#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace check {

/// The faults found so far, each as "file: problem".
class Report {
public:
    void Add(const std::string& file, const std::string& problem);

    /// Adds the problem unless all is well, and returns `isWell`.
    bool Expect(bool isWell, const std::string& file, const std::string& problem);

    /// Runs `load` and takes down its `LoadError`. Returns whether there was none.
    bool Try(const std::function<void()>& load);

    const std::vector<std::string>& Faults() const { return faults; }

private:
    void Add(std::string fault);

    std::vector<std::string> faults;
};

/// Adds one to the checks, which run in a game that has just started up: `const Check kIcons{CheckIcons};`.
struct Check {
    explicit Check(void (*run)(Report&));
};

/// Loads all the content as the game does, and checks what the game relies on.
std::vector<std::string> FindFaults(engine::AssetFolders folders);

}  // namespace check
