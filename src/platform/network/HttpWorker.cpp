/*
 * Runs HTTP transfers on one background thread and hands their outcomes back as mailbox tasks. Add
 * queues a request under the mutex; Run takes the queue, wraps the requests in Transfer objects on
 * one libcurl multi handle and steps them until they finish. With nothing under way the thread
 * sleeps until a request or a stop arrives. After a stop, posts get a short grace period, and gets
 * left over at its end are dropped without a reply.
 */
#include "platform/network/HttpWorker.h"

#include <algorithm>
#include <map>

#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr std::chrono::seconds kTimeForLastPosts{1};
constexpr int kPollMs = 10;
constexpr long kMaxRedirects = 5;

// One request with the easy handle that carries it out. libcurl keeps pointers to the form text
// and to this object, so a Transfer must stay at one address while its handle lives; Transfers
// therefore holds it by unique_ptr. The handle is declared last, and so is cleaned up before the
// text it points to.
class Transfer {
public:
    Transfer(HttpRequest sent, const HttpLimits& limits) : request(std::move(sent)), maxBytes(limits.maxReplyBytes) {
        CURL* const curl = Handle();
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Without this, libcurl turns a post into a get when it follows a 301 or 302.
        curl_easy_setopt(curl, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Dropping a transfer would otherwise wait for a name lookup that hangs.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        if (IsPost()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.form->c_str());
    }

    CURL* Handle() const { return handle.get(); }
    bool IsPost() const { return request.form.has_value(); }

    /// The call that hands the outcome to whoever asked.
    Mailbox::Task Finish(CURLcode result) { return std::bind_front(std::move(request.onReply), Reply(result)); }

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With a limit of 100 and 90 bytes held, 10 more fit; 11 fail the transfer with
        // CURLE_WRITE_ERROR, which Reply reports as too long.
        if (transfer.body.size() + count > transfer.maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    HttpReply Reply(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too long"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long code = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        // A 204 gives 2 and succeeds; a 304 gives 3 and becomes an error without its body.
        if (status / 100 != 2) return {.status = status, .error = fmt::format("HTTP status {}", status)};
        return {.status = status, .body = std::move(body)};
    }

    HttpRequest request;
    size_t maxBytes;
    std::string body;
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
};

/// The transfers that are under way.
class Transfers {
public:
    ~Transfers() {
        // An easy handle has to leave the multi handle before it is cleaned up, and the map is
        // destroyed right after this.
        for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi.get(), handle);
    }

    bool IsEmpty() const { return running.empty(); }

    bool HasPosts() const {
        return std::ranges::any_of(running, [](const auto& entry) { return entry.second->IsPost(); });
    }

    void Start(std::vector<HttpRequest> requests, const HttpLimits& limits) {
        for (HttpRequest& request : requests) {
            auto transfer = std::make_unique<Transfer>(std::move(request), limits);
            CURL* const handle = transfer->Handle();
            curl_multi_add_handle(multi.get(), handle);
            running.emplace(handle, std::move(transfer));
        }
    }

    /// Works for a moment, and posts the replies that are complete.
    void Step(const Mailbox& mailbox) {
        int count = 0;
        // Add does not interrupt this poll, so a new request or a stop may wait about 10 ms.
        curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
            const auto finished = running.extract(done->easy_handle);
            // The message is invalid once the handle is removed, so its result is read first. The
            // extracted node keeps the transfer alive until then.
            mailbox.Post(finished.mapped()->Finish(done->data.result));
            curl_multi_remove_handle(multi.get(), finished.key());
        }
    }

private:
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> running;
};

}  // namespace

// The thread is the last member: it starts when the queue and its mutex exist, and is stopped and
// joined before they go.
HttpWorker::HttpWorker(Mailbox mailbox, HttpLimits limits)
    : mailbox(std::move(mailbox)), limits(limits), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void HttpWorker::Add(HttpRequest request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(request));
    added.notify_one();
}

void HttpWorker::Run(const std::stop_token& stop) {
    static std::once_flag initialised;
    std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);

    Transfers transfers;
    while (!stop.stop_requested()) {
        transfers.Start(TakeRequests(), limits);
        if (transfers.IsEmpty()) {
            WaitForRequests(stop);
        } else {
            transfers.Step(mailbox);
        }
    }

    const auto deadline = std::chrono::steady_clock::now() + kTimeForLastPosts;
    // Requests still queued at the stop are started too, so a post added just before it gets its
    // chance.
    transfers.Start(TakeRequests(), limits);
    while (transfers.HasPosts() && std::chrono::steady_clock::now() < deadline) transfers.Step(mailbox);
}

std::vector<HttpRequest> HttpWorker::TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
}

void HttpWorker::WaitForRequests(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    added.wait(lock, stop, [this] { return !requests.empty(); });
}

}  // namespace platform
