/*
 * Checks what the game learns from the machine it runs on: a lasting id, which addresses may be
 * opened, the language, the time zone and the boot. ScopedVariable shields the tests from the
 * host's environment, and TempFolder gives each device its own data folder.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono;

/// Sets an environment variable while it lives.
class ScopedVariable {
public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // name is kept as a bare pointer and must outlive this object.
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(Device, KeepsItsIdUntilTheFileIsSpoilt) {
    const TempFolder folder;
    // Each call builds a new Device on the same folder, as a restart of the game would.
    const auto startAndAsk = [&] { return Device({}, DataFolder(folder.Path())).Id(); };
    const std::string first = startAndAsk();
    EXPECT_EQ(startAndAsk(), first);

    folder.Write("device-id", "\xff\"");
    EXPECT_THAT(startAndAsk(), testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(first)));
}

TEST(Device, OpensOnlyPages) {
    const TempFolder folder;
    Device device({.simulated = SimulatedStart{}}, DataFolder(folder.Path()));
    // Near misses such as "httpsx" and an address with a line break must be dropped along with
    // files, paths and options.
    for (const char* url : {"https://a.test/", "file:///etc/passwd", "/bin/sh", "", "--help", "http://a.test/\nb",
                            "market://details?id=a", "httpsx://a.test"}) {
        device.OpenUrl(url);
    }
    EXPECT_THAT(device.OpenedUrls(), testing::ElementsAre("https://a.test/", "market://details?id=a"));
}

TEST(Device, NamesTheSystemLanguage) {
    const TempFolder folder;
    const Device device({}, DataFolder(folder.Path()));
    // Emptied so that a language list on the host cannot decide before LANG does.
    const ScopedVariable noList("LANGUAGE", "");
    for (const auto& [locale, name] :
         {std::pair{"vi_VN.UTF-8", "Vietnamese"}, {"C.UTF-8", "English"}, {"", "English"}, {"xx_YY", "Unknown"}}) {
        const ScopedVariable language("LANG", locale);
        EXPECT_EQ(device.SystemLanguage(), name) << locale;
    }
}

TEST(DeviceClock, FollowsTheMachinesZoneUnlessSimulated) {
    // POSIX writes zones with the sign reversed, so "IST-5:30" lies east of UTC and gives plus
    // five and a half hours.
    const ScopedVariable zone("TZ", "IST-5:30");
    EXPECT_EQ(DeviceClock().ZoneOffset(), 5h + 30min);
    EXPECT_EQ(DeviceClock(SimulatedStart{}).ZoneOffset(), 0s);
}

TEST(DeviceClock, EachSimulatedRunIsANewBootButNotEachRealOne) {
    EXPECT_NE(DeviceClock(SimulatedStart{}).BootId(), DeviceClock(SimulatedStart{}).BootId());
    EXPECT_EQ(DeviceClock().BootId(), DeviceClock().BootId());
}

}  // namespace
}  // namespace platform
