/*
 * Checks that the game's time follows real elapsed time or a time server and not changes to the
 * device's clock, and that TimeManager counts days and seconds correctly. Simulated starts fix the
 * clock and the time since boot, while the server tests use real sockets and so mix real waiting
 * with game frames. SecondsAfter measures how far Steadwick is from an expected moment.
 */
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "platform/Platform.h"
#include "support/BareGame.h"
#include "support/ChronyServer.h"
#include "support/FakeTimeServer.h"
#include "support/Waiting.h"

using namespace game;
using namespace std::chrono;

namespace {

const platform::UtcTime kStart = platform::SimulatedStart{}.now;

double SecondsAfter(platform::UtcTime time) {
    return duration<double>(Steadwick::UtcNow().time_since_epoch() - time.time_since_epoch()).count();
}

// The answer arrives through the host's mailbox, which has to be run for Steadwick to take it.
void AwaitNetworkTime() {
    RunMailboxUntil(Host().mailbox, [] { return Steadwick::Instance()->IsNetworkTime(); });
}

}  // namespace

TEST(Steadwick, MovesWithHonestTimeButNotWithTheDevicesClock) {
    const TempFolder folder;
    const auto inOneBoot = [&](seconds deviceAhead, seconds sinceBoot) {
        return GameSetup{.settings = {.simulated = {{kStart + deviceAhead, "boot", sinceBoot}}}, .folder = &folder};
    };
    {
        BareGame game{inOneBoot(0s, 0s)};
        // The shifts of 48 and -5 hours must leave no trace, so just the hour that really passed
        // counts.
        game.ShiftClock(48h);
        game.PassTime(1h);
        game.ShiftClock(-5h);
        EXPECT_NEAR(SecondsAfter(kStart + 1h), 0, 1);

        Host().clock.Shift(24h);
        game.Frames(1);
        EXPECT_NEAR(SecondsAfter(kStart + 1h), 0, 1) << "set while the game runs";
    }
    // The same boot id lets the second start go by time since boot: two hours since boot put it at
    // kStart + 2h, although the device is 500 hours ahead.
    const BareGame restarted{inOneBoot(500h, 2h)};
    EXPECT_NEAR(SecondsAfter(kStart + 2h), 0, 1);
}

TEST(Steadwick, TakesTheTimeOfARealServerAndRemembersTheCorrection) {
    const ChronyServer server;
    const TempFolder folder;
    const auto now = [] { return floor<microseconds>(system_clock::now()); };
    {
        BareGame game{{.settings = {.timeServer = server.Address(), .simulated = {{now() + 2h}}}, .folder = &folder}};
        AwaitNetworkTime();
        EXPECT_NEAR(SecondsAfter(now()), 0, 30);
        Host().clock.Shift(24h);
        game.Frames(1);
        EXPECT_NEAR(SecondsAfter(now()), 0, 30);
    }
    // Without a server, the correction saved by the first game has to cancel the same two hours.
    // The tolerance of 30 seconds leaves room for real time passing.
    const BareGame offline{{.settings = {.simulated = {{now() + 2h}}}, .folder = &folder}};
    EXPECT_NEAR(SecondsAfter(now()), 0, 30);
}

TEST(Steadwick, IgnoresAnswersThatAreShortZeroOrMissing) {
    // One byte is cut off an answer that is nine hours ahead, so taking it by mistake would show
    // clearly in the time.
    Datagram cut = SntpAnswer(floor<seconds>(kStart + 9h));
    cut.pop_back();
    for (const std::optional<Datagram>& answer : {std::optional{cut}, {Datagram(48)}, {}}) {
        const FakeTimeServer server(answer);
        BareGame game{{.settings = {.timeServer = server.Address()}}};
        WaitInRealTime([&] { return !server.Requests().empty(); });
        // A request seen by the server does not mean its answer has arrived. Without this pause
        // the check could pass before there was anything to ignore.
        std::this_thread::sleep_for(50ms);
        game.Frames(1);
        EXPECT_FALSE(Steadwick::Instance()->IsNetworkTime());
        EXPECT_NEAR(SecondsAfter(kStart), 0, 1);
    }
}

TEST(Steadwick, KeepsTheZoneOfTheFirstRun) {
    const BareGame game{{.save = {{"CURRENT_TIME_ZONE", 5.5}}}};
    EXPECT_EQ(Steadwick::Now() - Steadwick::UtcNow(), 5h + 30min);
}

TEST(TimeManager, WritesCountdowns) {
    using Case = std::pair<int, const char*>;
    // Hours are padded below one hour and not above: 3665 is 1 hour, 1 minute and 5 seconds. 90000
    // is 86400 + 3600, so days take over.
    for (const auto& [time, text] :
         {Case{5, "00:00:05"}, {65, "00:01:05"}, {600, "00:10:00"}, {3665, "1:01:05"}, {90000, "1 Day 1 Hour"}}) {
        EXPECT_EQ(TimeManager::ShowTime(time), text);
    }
}

TEST(TimeManager, GoesByCalendarDaysAndWholeSeconds) {
    const DateTime late = *ParseDate("2027-12-31 23:59:00");
    // Two minutes past 23:59 is a new day, while 23 hours before it is 00:59 of the same day. An
    // earlier second date does not count as passed.
    EXPECT_TRUE(TimeManager::IsPassTheDay(late, late + 2min));
    EXPECT_FALSE(TimeManager::IsPassTheDay(late - 23h, late));
    EXPECT_FALSE(TimeManager::IsPassTheDay(late + 2min, late));
    EXPECT_EQ(TimeManager::CaculateTime(late + 1900ms, late), 1);
    EXPECT_EQ(TimeManager::TimeLeftPassTheDay(late), 60);
}
