#pragma once

#include <functional>
#include <string>

#include "platform/Mailbox.h"

namespace platform {

class Device;

/// Push messaging with no server behind it: the device gets its token, and no message ever comes.
class PushClient {
public:
    PushClient(const Device& device, Mailbox mailbox);

    /// Calls `onToken` once, through the mailbox. The token is the same in every run, and is not for the log.
    void Subscribe(std::function<void(const std::string& token)> onToken) const;

private:
    std::string token;
    Mailbox mailbox;
};

}  // namespace platform
