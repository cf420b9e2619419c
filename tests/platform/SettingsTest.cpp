/*
 * Checks how settings are put together from defaults, a settings.toml in the data folder and
 * command line flags, and how mistakes in them are reported. Every test goes through Parse, which
 * points the program at a temporary folder, so the file written there is the one that is read. A
 * bad flag or file ends in a StartupError that names the culprit, while a question such as --help
 * prints its answer and yields no settings.
 */
#include <gmock/gmock.h>

#include "platform/Settings.h"
#include "platform/StartupError.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    // Puts the program name and the data folder in front of the flags under test, as a real
    // command line would have them.
    std::optional<Settings> Parse(std::vector<const char*> flags, Program program = Program::Game) const {
        flags.insert(flags.begin(), {"velkrane2", "--data-dir", folder.Path().c_str()});
        return ParseSettings(static_cast<int>(flags.size()), flags.data(), program);
    }

    TempFolder folder;
};

TEST_F(SettingsTest, FlagsOverruleTheFileWhichOverrulesTheDefaults) {
    folder.Write("settings.toml", R"(# Mine
size = "720x1280"
seed = 7
fullscreen = true
offline = true
debug = true
ads-primary = "interstitial"
publisher-url = "http://example.test/"  # a remark
remote-config-url = "https://example.test/c?keys=a,b"
time-server = "time.test:4123"
)");

    // Mixes both spellings, a value after "=" and a value as the next argument.
    const Settings settings = *Parse({"--seed", "8", "--offline=false", "--log-level=error", "--time-server", "other"});

    EXPECT_EQ(std::pair(settings.width, settings.height), std::pair(720, 1280));
    EXPECT_EQ(settings.seed, 8);
    EXPECT_TRUE(settings.fullscreen && settings.debug);
    EXPECT_FALSE(settings.offline);
    EXPECT_EQ(settings.logLevel, Log::Level::Error);
    EXPECT_EQ(settings.adsPrimary, AdSupply::Interstitial);
    // Set neither in the file nor by a flag, so the default stands.
    EXPECT_EQ(settings.adsFallback, AdSupply::All);
    // The closing slash is dropped, and the remark after the value is not part of it.
    EXPECT_EQ(settings.publisherUrl, "http://example.test");
    EXPECT_EQ(settings.remoteConfigUrl, "https://example.test/c?keys=a,b");
    EXPECT_EQ(settings.timeServer->host, "other");
    // The flag replaces the file's server as a whole: 4123 does not carry over, and the port
    // returns to the default 123.
    EXPECT_EQ(settings.timeServer->port, 123);
    EXPECT_FALSE(settings.simulated);
}

TEST_F(SettingsTest, ABadFlagIsNamed) {
    // The edges count here: a zero width, a trailing "x", a port above 65535. The --now value is
    // well formed but refused, since Parse runs as the game unless told otherwise.
    for (const std::string flag :
         {"--nonsense", "stray", "--size=540", "--size=0x960", "--size=540x960x", "--seed=-1", "--seed",
          "--log-level=loud", "--ads-primary=some", "--publisher-url=file:///etc", "--remote-config-url=http://",
          "--time-server=:123", "--time-server=a:70000", "--offline=maybe", "--now=2027-03-01T10:00:00Z"}) {
        EXPECT_THAT([&] { Parse({flag.c_str()}); },
                    ThrowsMessage<StartupError>(HasSubstr(flag.substr(0, flag.find('=')))))
            << flag;
    }
}

TEST_F(SettingsTest, ABadFileIsNamed) {
    // The last three are valid TOML, but help, version and data-dir are accepted only as flags.
    for (const char* text : {"size = \"big\"", "not toml at all", "offline = 'perhaps'", "help = true",
                             "version = true", "data-dir = \"/elsewhere\""}) {
        folder.Write("settings.toml", text);
        EXPECT_THAT([&] { Parse({}); }, ThrowsMessage<StartupError>(HasSubstr("settings.toml"))) << text;
    }
}

TEST_F(SettingsTest, AnUnknownKeyInTheFileIsNamedAsItStands) {
    struct Case {
        const char* text;
        const char* message;
    };
    // For a table only the start of the key is compared, so the message may go on to name the
    // entry inside it.
    for (auto [text, message] : {Case{"colour = 3", "settings.toml: \"colour\" is not one of the settings"},
                                 {"[window]\nsize = \"540x960\"", "settings.toml: \"window"}}) {
        folder.Write("settings.toml", text);
        EXPECT_THAT([&] { Parse({}); }, ThrowsMessage<StartupError>(HasSubstr(message))) << text;
    }
}

TEST_F(SettingsTest, TheDriverRunsOnASimulatedClock) {
    EXPECT_TRUE(Parse({}, Program::Driver)->simulated);
    // 2040 is a leap year, so 29 February exists; a day less two seconds gives 23:59:58.
    EXPECT_EQ(Parse({"--now", "2040-02-29T23:59:58Z"}, Program::Driver)->simulated->now,
              sys_days{2040y / 2 / 29} + 24h - 2s);
    // No leap day in 2027, no time, an hour past 23, and text left over after the Z.
    for (const char* time : {"2027-02-29T10:00:00Z", "2027-03-01", "2027-03-01T25:00:00Z", "2027-03-01T10:00:00Z+1"}) {
        EXPECT_THROW(Parse({"--now", time}, Program::Driver), StartupError) << time;
    }
}

TEST_F(SettingsTest, QuestionsAreAnsweredEvenWithABadFile) {
    // The same text makes an ordinary start fail, so the answer must not depend on reading the
    // file.
    folder.Write("settings.toml", "colour = 3");
    for (const auto& [flag, answer] : {std::pair{"--help", "--time-server"}, {"--version", "Velkrane 2 1."}}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Parse({flag}));
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(answer));
    }
}

}  // namespace
}  // namespace platform
