#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/Settings.h"

using Datagram = std::vector<std::uint8_t>;

/// What a sound server of stratum 2 sends at that time.
Datagram SntpAnswer(std::chrono::sys_seconds time);

/// A free loopback UDP port that answers every datagram with the same one, or not at all.
class FakeTimeServer {
public:
    explicit FakeTimeServer(std::optional<Datagram> answer = std::nullopt);
    ~FakeTimeServer();

    const platform::Endpoint& Address() const { return address; }
    std::vector<Datagram> Requests() const;

private:
    void Serve(const std::stop_token& stop);

    platform::FileDescriptor udp;
    platform::Endpoint address;
    mutable std::mutex mutex;
    const std::optional<Datagram> answer;
    std::vector<Datagram> requests;
    std::jthread thread;
};
