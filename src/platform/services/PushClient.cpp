/*
 * Derives the token once, as a digest of the device id, and posts the callback with the token
 * already bound to it.
 */
#include "platform/services/PushClient.h"

#include "platform/Device.h"
#include "platform/Md5.h"

namespace platform {

PushClient::PushClient(const Device& device, Mailbox mailbox)
    : token(Md5Hex("push " + device.Id())), mailbox(std::move(mailbox)) {}

void PushClient::Subscribe(std::function<void(const std::string&)> onToken) const {
    mailbox.Post(std::bind_front(std::move(onToken), token));
}

}  // namespace platform
