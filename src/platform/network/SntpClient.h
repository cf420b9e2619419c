#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/Mailbox.h"
#include "platform/Settings.h"

namespace platform {

class DeviceClock;

/// The time at which an SNTP answer was sent, to the millisecond, between 1968 and 2104. Nothing unless the answer is
/// whole and comes from a server that knows the time.
std::optional<UtcTime> ParseSntpAnswer(std::span<const std::uint8_t> answer);

/// Asks the time server of the settings how wrong the device clock is, on a thread that nobody waits for.
class SntpClient {
public:
    /// Device time minus network time, truncated toward zero; nothing when the query failed.
    using OnResult = std::function<void(std::optional<std::chrono::seconds>)>;

    SntpClient(const Settings& settings, const DeviceClock& clock, Mailbox mailbox,
               std::chrono::milliseconds timeout = std::chrono::seconds{5});
    SntpClient(const SntpClient&) = delete;
    SntpClient& operator=(const SntpClient&) = delete;
    ~SntpClient();

    /// Starts a query, whose result comes through the mailbox. Does nothing, and gives false, while another query runs
    /// or when there is no server to ask.
    bool Query(OnResult onResult);

    /// Drops the running query unanswered, at once.
    void Cancel();

private:
    struct Errand;

    std::optional<Endpoint> server;
    const DeviceClock& clock;
    Mailbox mailbox;
    std::chrono::milliseconds timeout;
    std::shared_ptr<Errand> errand;
};

}  // namespace platform
