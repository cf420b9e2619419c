#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Mailbox.h"

namespace platform {

struct HttpReply {
    /// 0 when no whole answer came.
    int status = 0;
    /// Empty unless the request succeeded.
    std::string body;
    /// What went wrong, on the network or as a status outside 200 to 299.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// "name=value&name=value", escaped for the query of an address or the body of a form.
std::string EncodeFields(const HttpFields& fields);

struct HttpLimits {
    std::chrono::milliseconds timeout{15'000};
    size_t maxReplyBytes = 1 << 20;
};

class HttpWorker;
struct HttpRequest;

/// Sends http and https requests in the background. Each is answered once, through the mailbox. It costs nothing until
/// its first request. For the main thread only.
class HttpClient {
public:
    using OnReply = std::function<void(const HttpReply&)>;

    /// Without a network to reach, every request fails.
    HttpClient(Mailbox mailbox, bool isReachable, HttpLimits limits = {});
    /// Gives the posts that are under way a second to finish, and drops the rest unanswered.
    ~HttpClient();

    void Get(std::string url, OnReply onReply);
    void PostForm(std::string url, const HttpFields& fields, OnReply onReply);

private:
    void Send(HttpRequest request);

    Mailbox mailbox;
    bool isReachable;
    HttpLimits limits;
    std::unique_ptr<HttpWorker> worker;
};

}  // namespace platform
