/*
 * Checks how remote values travel from their source to the game: a fetch leaves them waiting, an
 * activation makes them count, and a cache in the data folder carries them into the next run.
 * Without an address the source is remote.json in that folder, otherwise an HTTP server. Each
 * Restart builds a new platform on the same folder, so whatever survives it came from disk.
 */
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"
#include "support/Waiting.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class RemoteConfigClientTest : public testing::Test {
protected:
    // Destroys the running platform before the next one is built, since the data folder admits one
    // game at a time. References from an earlier call are dead from then on. The time is counted
    // from the default simulated start, not from the previous run.
    RemoteConfigClient& Restart(const std::string& url = "", std::chrono::seconds time = 0s) {
        SimulatedStart start;
        start.now += time;
        return device.emplace(Settings{.dataDir = temp.Path(), .remoteConfigUrl = url, .simulated = start})
            .remoteConfig;
    }

    FetchStatus Fetch() {
        bool isDone = false;
        device->remoteConfig.Fetch(6h, [&] { isDone = true; });
        // The status stays pending until the mailbox runs, since the result is delivered there.
        EXPECT_EQ(device->remoteConfig.LastFetchStatus(), FetchStatus::Pending);
        RunMailboxUntil(device->mailbox, [&] { return isDone; });
        return device->remoteConfig.LastFetchStatus();
    }

    FetchStatus FetchAndActivate() {
        const FetchStatus status = Fetch();
        device->remoteConfig.ActivateFetched();
        return status;
    }

    std::string Text(std::string_view key) const {
        const std::string* const text = device->remoteConfig.Find(key);
        return text ? *text : "unknown";
    }

    TempFolder temp;
    std::optional<Platform> device;
};

TEST_F(RemoteConfigClientTest, FetchedValuesCountOnceActivatedAndInTheNextRun) {
    temp.Write("remote.json", R"({"price": "5", "old": ""})");
    RemoteConfigClient& client = Restart();
    client.SetDefaults({{"price", "1"}, {"delay", "90"}});
    EXPECT_EQ(Fetch(), FetchStatus::Success);
    EXPECT_EQ(Text("price"), "1");
    client.ActivateFetched();
    // The fetched 5 beats the default 1, the fetched empty text counts as a value, and delay falls
    // back to its default: "5" + "" + "90".
    EXPECT_EQ(Text("price") + Text("old") + Text("delay"), "590");

    temp.Write("remote.json", R"({"price": "6"})");
    Restart();
    // The new file has not been fetched yet, so this 5 comes from the cache of the run before.
    EXPECT_EQ(Text("price"), "5");
    FetchAndActivate();
    EXPECT_EQ(Text("price"), "6");
    // An activation replaces the whole set, so a key that the new file lacks is gone.
    EXPECT_EQ(Text("old"), "unknown");
}

TEST_F(RemoteConfigClientTest, OtherJsonValuesReadAsTheirText) {
    temp.Write("remote.json", R"({"int": -7, "real": 2.5, "bool": true, "record": {"a": [1]}, "null": null})");
    Restart();
    FetchAndActivate();
    for (const auto& [key, text] :
         {std::pair{"int", "-7"}, {"real", "2.5"}, {"bool", "true"}, {"record", R"({"a":[1]})"}, {"null", "unknown"}}) {
        EXPECT_EQ(Text(key), text);
    }
}

TEST_F(RemoteConfigClientTest, MalformedJsonChangesNothing) {
    temp.Write("remote.json", R"({"price": "5"})");
    Restart();
    FetchAndActivate();

    // A parser that calls itself for each bracket would run out of stack at this depth.
    const std::string abyss = "{\"price\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", R"({"price": "6")", "[1]", "7", "{\"price\": \"\xff\"}", abyss}) {
        temp.Write("remote.json", text);
        Restart();
        EXPECT_EQ(FetchAndActivate(), FetchStatus::Failure) << text.substr(0, 20);
        EXPECT_EQ(Text("price"), "5");
    }

    // Here the cache is valid JSON of the wrong shape, which has to read as empty and must not
    // stop the start.
    temp.Write("remote-cache.json", R"({"values": 3, "source": []})");
    Restart();
    EXPECT_EQ(Text("price"), "unknown");
}

TEST_F(RemoteConfigClientTest, AServerIsAskedAgainOnlyWhenTheCacheIsStale) {
    struct Run {
        const char* path;
        std::chrono::seconds time;
        int httpStatus;
        std::string served;
        std::string expected;
    };
    LoopbackHttpServer server;
    // The runs share one cache that lasts 6 h. One second earlier the server is not asked, so the
    // fetch succeeds with the old value; at exactly 6 h it is. The 429 keeps the old value and
    // leaves the cache stale, so the next run asks again. A clock set back to 5 h lies before the
    // time of the cache, which then counts as stale, and so does a cache from another address.
    for (const auto& [path, time, httpStatus, served, expected] : {Run{"/a", 0h, 200, "first", "first"},
                                                                   {"/a", 6h - 1s, 200, "too soon", "first"},
                                                                   {"/a", 6h, 429, "throttled", "first"},
                                                                   {"/a", 6h, 200, "stale", "stale"},
                                                                   {"/a", 5h, 200, "set back", "set back"},
                                                                   {"/b", 5h, 200, "moved", "moved"}}) {
        server.Answer(path, R"({"key": ")" + served + "\"}", httpStatus);
        Restart(server.Url(path), time);
        EXPECT_EQ(FetchAndActivate(), httpStatus == 200 ? FetchStatus::Success : FetchStatus::Failure) << served;
        EXPECT_EQ(Text("key"), expected);
    }
}

}  // namespace
}  // namespace platform
