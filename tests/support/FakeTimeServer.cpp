/*
 * Runs a small UDP server on a thread of its own, which records each datagram and then sends the
 * fixed answer if there is one. The socket is bound before the thread starts, so the address is
 * known once the constructor returns.
 */
#include "support/FakeTimeServer.h"

#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>

// The first byte holds leap 0, version 3 and mode 4 (server), the second the stratum. Bytes 40 to
// 43 are the seconds of the transmit time in network order, counted from 1900, so the Unix time 0
// is sent as 2208988800. The fraction stays zero.
Datagram SntpAnswer(std::chrono::sys_seconds time) {
    constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
    Datagram answer(48);
    answer[0] = 0x1C;
    answer[1] = 2;
    const std::uint32_t count =
        htonl(static_cast<std::uint32_t>(time.time_since_epoch().count() + kSecondsFrom1900To1970));
    std::memcpy(&answer[40], &count, sizeof count);
    return answer;
}

FakeTimeServer::FakeTimeServer(std::optional<Datagram> answer)
    : udp(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), answer(std::move(answer)) {
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* const name = reinterpret_cast<sockaddr*>(&local);
    // The port was left at 0, so bind picks a free one and getsockname writes it into `local`.
    if (bind(udp.Get(), name, size) != 0 || getsockname(udp.Get(), name, &size) != 0) {
        throw std::runtime_error("Cannot open a loopback UDP port");
    }
    address = {"127.0.0.1", ntohs(local.sin_port)};
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

FakeTimeServer::~FakeTimeServer() {
    thread.request_stop();
    // A stop request alone would leave the thread blocked in recvfrom. This makes the call return,
    // and the loop then sees the request.
    shutdown(udp.Get(), SHUT_RD);
}

std::vector<Datagram> FakeTimeServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void FakeTimeServer::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::uint8_t buffer[512];
        sockaddr sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t size = recvfrom(udp.Get(), buffer, sizeof buffer, 0, &sender, &senderSize);
        if (size <= 0) continue;

        // Recorded before it is answered, so a client that has its answer finds its request in
        // Requests().
        const std::scoped_lock lock(mutex);
        requests.emplace_back(buffer, buffer + size);
        if (answer) sendto(udp.Get(), answer->data(), answer->size(), 0, &sender, senderSize);
    }
}
