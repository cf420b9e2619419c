/*
 * Writes a configuration for a free loopback port, runs chronyd on it in a child process and
 * queries it until it answers. The members build on each other in their declared order: the folder
 * holds the configuration, which names the address, and the process needs both.
 */
#include "support/ChronyServer.h"

#include <cstdio>

#include <unistd.h>

#include "platform/DeviceClock.h"
#include "platform/network/SntpClient.h"
#include "support/FakeTimeServer.h"
#include "support/Waiting.h"

namespace {

constexpr const char* kChronyd = VELKRANE_CHRONYD;

// The temporary server is there only to have the system pick a port, and it goes before chronyd is
// started on that port.
platform::Endpoint FreePort() { return FakeTimeServer().Address(); }

ChildProcess StartChronyd(const TempFolder& folder, const platform::Endpoint& address) {
    folder.Write("chrony.conf", fmt::format("bindaddress {0}\nallow {0}\nport {1}\nlocal stratum 8\n"
                                            "cmdport 0\nbindcmdaddress /\npidfile {2}\n",
                                            address.host, address.port, folder.PathOf("chronyd.pid")));
    const std::string config = folder.PathOf("chrony.conf");
    return ChildProcess([&config] {
        // -x leaves the clock alone. -U lets any user start it, and "-u root" keeps it from changing user.
        execl(kChronyd, kChronyd, "-x", "-U", "-u", "root", "-4", "-d", "-L", "2", "-f", config.c_str(), nullptr);
        // Reached only if execl fails, as success replaces this program.
        std::perror(kChronyd);
    });
}

}  // namespace

ChronyServer::ChronyServer() : address(FreePort()), process(StartChronyd(folder, address)) {
    const platform::Mailbox mailbox;
    const platform::DeviceClock clock;
    platform::SntpClient client({.timeServer = address}, clock, mailbox, std::chrono::milliseconds{200});
    bool hasAnswered = false;
    RunMailboxUntil(mailbox, [&] {
        // Asks again on each pass, since early queries can be lost while chronyd starts. The |=
        // keeps a late failure from undoing a success.
        if (!hasAnswered) client.Query([&](auto offset) { hasAnswered |= offset.has_value(); });
        return hasAnswered;
    });
}
