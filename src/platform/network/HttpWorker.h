#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/network/HttpClient.h"

namespace platform {

struct HttpRequest {
    std::string url;
    /// The body of a post.
    std::optional<std::string> form;
    HttpClient::OnReply onReply;
};

/// The thread behind HttpClient, and the only one that calls libcurl. It runs all requests side by side.
class HttpWorker {
public:
    HttpWorker(Mailbox mailbox, HttpLimits limits);

    void Add(HttpRequest request);

private:
    void Run(const std::stop_token& stop);
    std::vector<HttpRequest> TakeRequests();
    void WaitForRequests(const std::stop_token& stop);

    const Mailbox mailbox;
    const HttpLimits limits;

    std::mutex mutex;
    std::condition_variable_any added;
    std::vector<HttpRequest> requests;

    std::jthread thread;
};

}  // namespace platform
