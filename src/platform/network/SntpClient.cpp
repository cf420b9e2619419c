/*
 * Measures the error of the device clock with one UDP exchange on a detached thread. Query puts
 * the callback into an Errand shared with the thread; the thread asks the server, then takes the
 * Errand's mutex and posts the offset if the callback is still there. Cancel, also run by the
 * destructor, empties the callback under the same mutex, which tells the thread to leave the
 * client alone.
 */
#include "platform/network/SntpClient.h"

#include <array>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/DeviceClock.h"
#include "platform/FileDescriptor.h"

namespace platform {
namespace {

using namespace std::chrono;

constexpr size_t kPacketSize = 48;
constexpr size_t kTransmitTimeAt = 40;
// In binary 00 011 011: no leap warning, version 3, and mode 3 for a client.
constexpr std::uint8_t kVersion3Client = 0x1B;
constexpr int kServerMode = 4;
constexpr sys_days kEpoch = 1900y / January / 1;

std::int64_t ReadBigEndian(std::span<const std::uint8_t> bytes) {
    std::int64_t number = 0;
    for (const std::uint8_t byte : bytes) number = number << 8 | byte;
    return number;
}

std::optional<UtcTime> AskServer(const Endpoint& server, milliseconds timeout) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &wanted, &found) != 0)
        return std::nullopt;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    const FileDescriptor udp(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // A timeout of 2500 ms becomes 2 s and 500000 us. It must not be zero, which sockets take as
    // no limit.
    const timeval patience{.tv_sec = timeout / 1s, .tv_usec = timeout % 1s / 1us};
    std::array<std::uint8_t, kPacketSize> packet{kVersion3Client};
    const bool isSent = udp.IsOpen() &&
                        setsockopt(udp.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) == 0 &&
                        setsockopt(udp.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) == 0 &&
                        connect(udp.Get(), address->ai_addr, address->ai_addrlen) == 0 &&
                        send(udp.Get(), packet.data(), packet.size(), 0) > 0;
    if (!isSent) return std::nullopt;

    const ssize_t size = TEMP_FAILURE_RETRY(recv(udp.Get(), packet.data(), packet.size(), 0));
    return size < 0 ? std::nullopt : ParseSntpAnswer(std::span(packet).first(size));
}

}  // namespace

std::optional<UtcTime> ParseSntpAnswer(std::span<const std::uint8_t> answer) {
    // Must come first: the reads below go up to byte 47 without a check of their own.
    if (answer.size() < kPacketSize) return std::nullopt;
    const int mode = answer[0] & 0b111;
    const int stratum = answer[1];
    std::int64_t whole = ReadBigEndian(answer.subspan(kTransmitTimeAt, 4));
    const std::int64_t fraction = ReadBigEndian(answer.subspan(kTransmitTimeAt + 4, 4));
    // Stratum 0 marks a refusal, and 16 or more a server that is not synchronised.
    if (mode != kServerMode || stratum < 1 || stratum > 15 || (whole == 0 && fraction == 0)) return std::nullopt;

    // The count of seconds rolls over in 2036; by RFC 4330 one without its top bit lies after that.
    constexpr std::int64_t kRange = 1LL << 32;
    // A count of 100 becomes 4294967396, 100 s after the rollover, while 3900000000 has its top
    // bit set and stays.
    if (whole < kRange / 2) whole += kRange;
    // A fraction of 2^31 is half the range and gives 500 ms.
    return kEpoch + seconds{whole} + milliseconds{fraction * 1000 / kRange};
}

/// What a query's thread shares with the client, which it may outlive.
struct SntpClient::Errand {
    std::mutex mutex;
    /// Empty once the query is answered or cancelled. Until then the client, and so its clock, is alive.
    OnResult onResult;
};

SntpClient::SntpClient(const Settings& settings, const DeviceClock& clock, Mailbox mailbox, milliseconds timeout)
    : server(settings.offline ? std::nullopt : settings.timeServer),
      clock(clock),
      mailbox(std::move(mailbox)),
      timeout(timeout),
      errand(std::make_shared<Errand>()) {}

SntpClient::~SntpClient() { Cancel(); }

bool SntpClient::Query(OnResult onResult) {
    const std::scoped_lock lock(errand->mutex);
    if (!server || errand->onResult) return false;
    errand->onResult = std::move(onResult);

    std::thread([this, errand = errand, server = *server, timeout = timeout] {
        const std::optional<UtcTime> networkTime = AskServer(server, timeout);
        const std::scoped_lock lock(errand->mutex);
        // Past this check the client still exists, because its destructor needs the lock held
        // here; only then may clock and mailbox be touched.
        if (!errand->onResult) return;
        std::optional<seconds> offset;
        // Device time 12:00:10 against network time 12:00:07.5 gives 2 s.
        if (networkTime) offset = duration_cast<seconds>(clock.UtcNow() - *networkTime);
        mailbox.Post(std::bind_front(std::exchange(errand->onResult, nullptr), offset));
    }).detach();
    return true;
}

void SntpClient::Cancel() {
    // A fresh Errand lets a new Query start at once, while the old thread may still be waiting for
    // its server.
    const auto cancelled = std::exchange(errand, std::make_shared<Errand>());
    const std::scoped_lock lock(cancelled->mutex);
    cancelled->onResult = nullptr;
}

}  // namespace platform
