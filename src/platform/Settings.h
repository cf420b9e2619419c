#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/UtcTime.h"

namespace platform {

/// The formats for which an ad network has something to show.
enum class AdSupply { All, Interstitial, None };

struct Endpoint {
    std::string host;
    std::uint16_t port = 0;
};

/// Where a simulated device clock starts.
struct SimulatedStart {
    UtcTime now = std::chrono::sys_days{std::chrono::year{2027} / 3 / 1} + std::chrono::hours{10};
    /// Empty for a new boot.
    std::string bootId;
    std::chrono::microseconds sinceBoot{};
};

struct Settings {
    std::string dataDir;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;
    Log::Level logLevel = Log::Level::Info;
    bool debug = false;

    bool offline = false;
    AdSupply adsPrimary = AdSupply::All;
    AdSupply adsFallback = AdSupply::All;
    /// Ends in no slash. Empty for no requests.
    std::string publisherUrl;
    /// The game's code at the publisher's update service.
    int publisherAppCode = 61903;
    /// Empty for remote.json in the data folder.
    std::string remoteConfigUrl;
    std::optional<Endpoint> timeServer;

    /// Set for the driver and for tests.
    std::optional<SimulatedStart> simulated;
};

enum class Program { Game, Driver };

/// Reads the flags, and settings.toml in the data folder for what they leave open. Gives nothing after it has printed
/// the answer to --help or --version. Throws StartupError.
std::optional<Settings> ParseSettings(int argc, const char* const* argv, Program program = Program::Game);

}  // namespace platform
