#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class DataFolder;

/// The player's saved values. Reads and writes touch only memory; what was written reaches the disk with the next
/// commit, all of it or none. A value of another kind than the one asked for reads as absent, except that an integer
/// serves as a float. For the main thread only.
class Preferences {
public:
    /// Throws StartupError.
    explicit Preferences(const DataFolder& folder);
    /// Commits.
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Whether the key holds a value of any kind.
    bool Has(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);

    /// Asks for a commit at the end of this frame, so that a payment and what it bought are saved together.
    void Flush();

    /// Starts the commit that was asked for, without waiting for it. One that fails is logged and tried again.
    void EndFrame();

    /// Commits, asked for or not, and waits. False when the disk refused; the values then stay pending.
    bool CommitNow();
    /// Waits for the commits that have been started, and leaves what is pending: the disk then holds what a crash
    /// would leave.
    bool AwaitCommits();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace platform
