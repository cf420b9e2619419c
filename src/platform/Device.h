#pragma once

#include <string>
#include <vector>

namespace platform {

class DataFolder;
struct Settings;

/// Facts about the machine, and the few things that the game asks of it.
class Device {
public:
    Device(const Settings& settings, const DataFolder& folder);

    /// Random, and made once for a data folder.
    const std::string& Id() const { return id; }

    std::string ModelName() const;

    /// The language's English name, such as "Vietnamese", or "Unknown".
    std::string SystemLanguage() const;

    bool IsReachable() const { return isReachable; }

    /// Opens an https, http or market address in the player's browser, and refuses any other.
    void OpenUrl(const std::string& url);

    /// A simulated run opens nothing, and lists the addresses here instead.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    void Vibrate() const;

private:
    std::string id;
    bool isReachable;
    bool isSimulated;
    std::vector<std::string> openedUrls;
};

}  // namespace platform
