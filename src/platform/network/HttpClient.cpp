/*
 * Escapes form fields into text and passes requests to a background worker that is made on first
 * use, or answers them with an error through the mailbox when there is no network.
 */
#include "platform/network/HttpClient.h"

#include <fmt/core.h>

#include "platform/network/HttpWorker.h"

namespace platform {
namespace {

std::string Escape(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text) {
        if (kUnreserved.find(letter) != kUnreserved.npos) {
            escaped += letter;
        } else {
            // Works byte by byte, so a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9".
            // Without the cast, a signed char above 127 would be formatted as a negative number.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

}  // namespace

std::string EncodeFields(const HttpFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // Even a pair of empty strings adds "=", so only the first pair goes without "&".
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return encoded;
}

HttpClient::HttpClient(Mailbox mailbox, bool isReachable, HttpLimits limits)
    : mailbox(std::move(mailbox)), isReachable(isReachable), limits(limits) {}

// Defined here because the header only declares HttpWorker, and unique_ptr needs the whole type to
// delete it.
HttpClient::~HttpClient() = default;

void HttpClient::Get(std::string url, OnReply onReply) { Send({std::move(url), std::nullopt, std::move(onReply)}); }

void HttpClient::PostForm(std::string url, const HttpFields& fields, OnReply onReply) {
    Send({std::move(url), EncodeFields(fields), std::move(onReply)});
}

void HttpClient::Send(HttpRequest request) {
    if (!isReachable) {
        mailbox.Post(std::bind_front(std::move(request.onReply), HttpReply{.error = "The device is offline"}));
        return;
    }
    if (!worker) worker = std::make_unique<HttpWorker>(mailbox, limits);
    worker->Add(std::move(request));
}

}  // namespace platform
