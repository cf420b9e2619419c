/*
 * Builds the settings from defaults, then settings.toml, then the command line, each overruling
 * the one before. Options describes the settings once for both sources, and its readers write
 * straight into the Settings they were given. A rejected value surfaces as a StartupError that
 * leaves ParseSettings, so a half-filled Settings never reaches the caller.
 */
#include "platform/Settings.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/StartupError.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

/// Stores a value in the settings; false when the text is no such value.
using Reader = std::function<bool(std::string_view)>;

// Succeeds only if the number takes up the whole text: "12a", " 12" and an empty text fail, and so
// does a value too large for the type.
template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

bool ReadSize(std::string_view text, Settings& settings) {
    const auto readSide = [](std::string_view digits, int& side) {
        return ReadNumber(digits, side) && side >= 100 && side <= 8192;
    };
    // "540x960" splits at index 3 into 540 and 960. Without an "x" the test below stops before
    // either side is read, and "540x960x2" fails because "960x2" is not wholly a number.
    const size_t cross = text.find('x');
    return cross != text.npos && readSide(text.substr(0, cross), settings.width) &&
           readSide(text.substr(cross + 1), settings.height);
}

bool ReadUrl(std::string_view text, std::string& url) {
    url = text;
    // The last test turns away a scheme with nothing after it.
    return (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("//");
}

bool ReadBaseUrl(std::string_view text, std::string& url) {
    if (text.ends_with('/')) text.remove_suffix(1);
    return ReadUrl(text, url);
}

bool ReadTimeServer(std::string_view text, Endpoint& server) {
    const size_t colon = text.find(':');
    // 123 is the standard port of SNTP. Without a colon, substr takes the whole text as the host;
    // with one, a port must follow, so "host:" and "host:0" are both refused.
    server = {.host = std::string(text.substr(0, colon)), .port = 123};
    if (colon != text.npos && !ReadNumber(text.substr(colon + 1), server.port)) return false;
    return !server.host.empty() && server.port != 0;
}

bool ReadTime(std::string_view text, UtcTime& time) {
    using namespace std::chrono;
    // strptime needs a terminated string, which a string_view does not promise.
    const std::string terminated(text);
    std::tm parts{};
    const char* const end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    if (!end || *end) return false;
    // tm counts years from 1900 and months from 0, so 127 and 2 mean March 2027.
    const year_month_day date = year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
    time = sys_days{date} + hours{parts.tm_hour} + minutes{parts.tm_min} + seconds{parts.tm_sec};
    // strptime lets 30 February through, since it checks the day only against 31; date.ok()
    // catches it.
    return date.ok() && date.year() >= year{1970};
}

std::string DefaultDataDir() {
    // A relative XDG_DATA_HOME is ignored, and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/velkrane2", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/velkrane2", home);
    throw StartupError("There is no home folder to keep the game's data in; name a folder with --data-dir");
}

/// Every setting, bound to the place where it is stored.
class Options : public CLI::App {
public:
    Options(Settings& settings, Program program) {
        const bool isDriver = program == Program::Driver;
        name(isDriver ? "velkrane2-drive" : "velkrane2");
        description(isDriver ? "Plays Velkrane 2 without a window, by commands read from standard input."
                             : "Velkrane 2, a stealth action game.");
        footer("Settings may also stand in settings.toml in the data folder, such as: size = \"720x1280\"");
        set_version_flag("--version", "Velkrane 2 " VELKRANE_VERSION);
        allow_config_extras(CLI::config_extras_mode::error);
        get_formatter()->column_width(42);
        // A repeated flag counts by its last value instead of being an error. Options inherit this
        // when they are added, so it has to come before them.
        option_defaults()->take_last();

        // The file is found through this folder, so the file itself may not name it.
        Add("--data-dir", "FOLDER", "Where progress is kept ($XDG_DATA_HOME/velkrane2)", "a folder", [&](auto text) {
            settings.dataDir = text;
            return !text.empty();
        })->configurable(false);
        Add("--size", "WxH", "The window's size (540x960)", "a size such as 540x960, each side from 100 to 8192",
            [&](auto text) { return ReadSize(text, settings); });
        add_flag("--fullscreen", settings.fullscreen, "Fill the screen");
        Add("--seed", "N", "Makes chance repeatable", "a whole number of 0 or more",
            [&](auto text) { return ReadNumber(text, settings.seed.emplace()); });
        AddChoice("--log-level", "The least that is logged (info)", {"debug", "info", "warning", "error", "off"},
                  settings.logLevel);
        add_flag("--debug", settings.debug, "Show the level picker");

        add_flag("--offline", settings.offline, "Play as a device without a network");
        const std::vector<std::string> supplies{"all", "interstitial", "none"};
        AddChoice("--ads-primary", "What the primary ad network has to show (all)", supplies, settings.adsPrimary);
        AddChoice("--ads-fallback", "What the fallback ad network has to show (all)", supplies, settings.adsFallback);
        Add("--publisher-url", "URL", "The server for play logs and update notices (none)", "an http or https address",
            [&](auto text) { return ReadBaseUrl(text, settings.publisherUrl); });
        Add("--publisher-app-code", "N", "The game's code at that server (61903)", "a number of five digits",
            [&](auto text) {
                // The size test counts characters, so "-1234" passes it and reads as a number; the
                // sign test then refuses it. "00042" is accepted as 42.
                return text.size() == 5 && ReadNumber(text, settings.publisherAppCode) &&
                       settings.publisherAppCode >= 0;
            });
        Add("--remote-config-url", "URL", "Where remote values come from (remote.json in the data folder)",
            "an http or https address", [&](auto text) { return ReadUrl(text, settings.remoteConfigUrl); });
        Add("--time-server", "HOST[:PORT]", "The SNTP server to ask for the time (none)", "HOST or HOST:PORT",
            [&](auto text) { return ReadTimeServer(text, settings.timeServer.emplace()); });

        // What follows exists for the driver alone, so the game itself rejects --now.
        if (!isDriver) return;
        // Each Options built for the driver resets the simulated start. No value is lost, because
        // the file cannot set --now and the last pass reads the flags again.
        settings.simulated.emplace();
        Add("--now", "TIME", "Where the simulated clock starts (2027-03-01T10:00:00Z)",
            "a time such as 2027-03-01T10:00:00Z", [&](auto text) { return ReadTime(text, settings.simulated->now); })
            ->configurable(false);
    }

private:
    CLI::Option* Add(const std::string& flag, const std::string& form, const std::string& help,
                     const std::string& expected, const Reader& read) {
        // Captured by copy, because the library calls this during parsing, after Add and its
        // arguments are gone. The settings behind `read` are still held by reference and must
        // outlive the parse.
        const auto store = [=](const std::string& text) {
            if (!read(text)) throw CLI::ValidationError(flag, fmt::format("expected {}, not \"{}\"", expected, text));
        };
        return add_option_function<std::string>(flag, store, help)->type_name(form);
    }

    /// `names` are in the order of the enumerators.
    template <class Enum>
    void AddChoice(const std::string& flag, const std::string& help, const std::vector<std::string>& names,
                   Enum& choice) {
        const std::string form = CLI::detail::join(names, "|");
        Add(flag, form, help, form, [names, &choice](std::string_view text) {
            const auto found = std::ranges::find(names, text);
            // The position is the value: "warning" stands at index 2, which is Level::Warning.
            // Reordering the names or the enum alone would change what a word means.
            if (found != names.end()) choice = static_cast<Enum>(found - names.begin());
            return found != names.end();
        });
    }
};

/// False when the flags only asked a question.
bool ReadFlags(int argc, const char* const* argv, Program program, Settings& settings) {
    Options options(settings, program);
    try {
        options.parse(argc, argv);
        return true;
    } catch (const CLI::Success& question) {
        // Prints the help or version text. Success is itself a kind of CLI::Error, so its handler
        // must stay ahead of the general one.
        options.exit(question);
        return false;
    } catch (const CLI::Error& error) {
        throw StartupError(fmt::format("{} (see --help)", error.what()));
    }
}

void ReadSettingsFile(const std::string& path, Program program, Settings& settings) {
    // A file that yields no text is read as empty, which leaves the settings as they are.
    std::istringstream text(ReadFile(path).value_or(""));
    try {
        Options(settings, program).parse_from_stream(text);
    } catch (const CLI::ConfigError& error) {
        // The library names an unknown key, or a [section], as "INI was not able to parse KEY" or "... SECTION.++".
        constexpr std::string_view kUnknown = "INI was not able to parse ";
        std::string_view item = error.what();
        // Other configuration errors keep the library's own wording, behind the path.
        if (!item.starts_with(kUnknown)) throw StartupError(fmt::format("{}: {}", path, error.what()));
        item.remove_prefix(kUnknown.size());
        // An unknown section "window" arrives as "window.++" and is reported as "window".
        if (item.ends_with(".++")) item.remove_suffix(3);
        throw StartupError(fmt::format("{}: \"{}\" is not one of the settings (see --help)", path, item));
    } catch (const CLI::Error& error) {
        throw StartupError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace

std::optional<Settings> ParseSettings(int argc, const char* const* argv, Program program) {
    // The flags are read twice: first to learn where the file is, then to overrule it.
    Settings flags;
    // Bad flags throw here, before the file is touched. An empty result means that the flags asked
    // for help or the version and have been answered.
    if (!ReadFlags(argc, argv, program, flags)) return std::nullopt;

    // The default is worked out only when no folder was named, so --data-dir also works where HOME
    // is unset.
    Settings settings{.dataDir = flags.dataDir.empty() ? DefaultDataDir() : flags.dataDir};
    ReadSettingsFile(settings.dataDir + "/settings.toml", program, settings);
    // With size 720x1280 in the file, --size 540x960 wins, while flags that were not given leave
    // the file's values alone. The result needs no check, as the same flags have already passed
    // once.
    ReadFlags(argc, argv, program, settings);
    return settings;
}

}  // namespace platform
