/*
 * Checks the SNTP client from the bytes of one answer up to the offset that it reports. Most tests
 * go through Ask, which starts a single query from a simulated device time and runs the mailbox
 * until the callback has delivered; an empty result stands for failure. The answers come from a
 * fake server with a prepared datagram, in which With changes one byte, or from a real time
 * server.
 */
#include <gmock/gmock.h>

#include "platform/DeviceClock.h"
#include "platform/network/SntpClient.h"
#include "support/ChronyServer.h"
#include "support/FakeTimeServer.h"
#include "support/Waiting.h"

namespace platform {
namespace {

using namespace std::chrono;

constexpr sys_seconds kNow = sys_days{2027y / 3 / 1};

Datagram With(Datagram answer, size_t index, std::uint8_t byte) {
    answer[index] = byte;
    return answer;
}

std::optional<seconds> Ask(const Endpoint& server, UtcTime deviceTime, milliseconds timeout = 5s) {
    const Mailbox mailbox;
    const DeviceClock clock(SimulatedStart{.now = deviceTime});
    SntpClient client({.timeServer = server}, clock, mailbox, timeout);
    std::vector<std::optional<seconds>> results;
    client.Query([&](auto offset) { results.push_back(offset); });
    RunMailboxUntil(mailbox, [&] { return !results.empty(); });
    return results.at(0);
}

TEST(Sntp, ReadsTimesOnBothSidesOfTheRollOver) {
    // NTP counts seconds from 1900 in 32 bits, which run out at this second, so a count of 0 has
    // to read as 2036 and not as 1900.
    const sys_seconds rollOver = sys_days{2036y / 2 / 7} + 6h + 28min + 16s;
    for (const sys_seconds time :
         {kNow, rollOver - 1s, rollOver, rollOver + 1s, sys_seconds{sys_days{2100y / 1 / 1}}}) {
        // Byte 44 opens the fraction of the transmit time, so 0xC0 adds 192/256 of a second, which
        // is 750 ms.
        EXPECT_EQ(ParseSntpAnswer(With(SntpAnswer(time), 44, 0xC0)), time + 750ms);
    }
}

TEST(Sntp, TakesOnlyAWholeAnswerFromAServerThatKnowsTheTime) {
    const Datagram sound = SntpAnswer(kNow);
    Datagram timeless = sound;
    std::fill(timeless.begin() + 40, timeless.end(), 0);
    Datagram longer = sound;
    longer.resize(68);

    struct Case {
        const char* name;
        Datagram answer;
        bool counts;
    };
    // Byte 0 packs version and mode: 0x24 is version 4 in server mode, 0x1B version 3 in client
    // mode. Byte 1 is the stratum, of which only 1 to 15 count.
    for (const auto& [name, answer, counts] : {Case{"longer", longer, true},
                                               {"version 4", With(sound, 0, 0x24), true},
                                               {"stratum 1", With(sound, 1, 1), true},
                                               {"stratum 15", With(sound, 1, 15), true},
                                               {"stratum 0", With(sound, 1, 0), false},
                                               {"stratum 16", With(sound, 1, 16), false},
                                               {"client mode", With(sound, 0, 0x1B), false},
                                               {"no time", timeless, false},
                                               {"zeros", Datagram(48), false},
                                               {"short", {sound.begin(), sound.end() - 1}, false},
                                               {"empty", {}, false}}) {
        EXPECT_EQ(Ask(FakeTimeServer(answer).Address(), kNow).has_value(), counts) << name;
    }
}

TEST(Sntp, TheOffsetIsDeviceMinusNetworkTruncatedTowardZero) {
    const FakeTimeServer server(SntpAnswer(kNow));
    EXPECT_EQ(Ask(server.Address(), kNow + 120'900ms), 120s);
    // Rounding down would give -121 here.
    EXPECT_EQ(Ask(server.Address(), kNow - 120'900ms), -120s);
    EXPECT_THAT(server.Requests(), testing::Each(With(Datagram(48), 0, 0x1B)));
}

TEST(Sntp, ASilentOrMissingServerIsAFailure) {
    EXPECT_FALSE(Ask(FakeTimeServer().Address(), kNow, 50ms));
    // The server is gone at the end of this statement, so nobody listens at the address any more.
    const Endpoint closed = FakeTimeServer().Address();
    EXPECT_FALSE(Ask(closed, kNow));
}

TEST(Sntp, ARealServerShowsHowWrongTheDeviceClockIs) {
    const ChronyServer server;
    const DeviceClock machine;
    const UtcTime before = machine.UtcNow();
    const std::optional<seconds> offset = Ask(server.Address(), before + 3h + 500ms);
    ASSERT_TRUE(offset);
    EXPECT_LE(*offset, 3h);
    // The simulated clock starts from the earlier reading only once Ask builds it, so the offset
    // may fall short of 3 h by the time passed since then, but not by more.
    EXPECT_GE(*offset, 3h - ceil<seconds>(machine.UtcNow() - before));
}

TEST(Sntp, OneQueryRunsAtATimeAndQuittingDropsIt) {
    const FakeTimeServer silent;
    const Mailbox mailbox;
    const auto ignore = [](auto) {};
    {
        const DeviceClock clock;
        EXPECT_FALSE(SntpClient({}, clock, mailbox).Query(ignore));
        EXPECT_FALSE(SntpClient({.offline = true, .timeServer = silent.Address()}, clock, mailbox).Query(ignore));

        SntpClient client({.timeServer = silent.Address()}, clock, mailbox, 500ms);
        EXPECT_TRUE(client.Query(ignore));
        EXPECT_FALSE(client.Query(ignore));
    }
    // Waits past the 500 ms timeout of the query, whose client is already gone, so that a late
    // failure would have reached the mailbox by now.
    std::this_thread::sleep_for(700ms);
    EXPECT_TRUE(mailbox.Collect().empty());
}

}  // namespace
}  // namespace platform
