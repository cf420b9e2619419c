/*
 * Serves HTTP on a thread of its own from a table that maps paths to responders. Answer, Redirect
 * and Stall each put one responder into the table, replacing any earlier one for that path, and
 * may be called while the server runs. Each GET or POST is recorded first and then answered by its
 * path's responder.
 */
#include "support/LoopbackHttpServer.h"

#include <latch>

#include <fmt/core.h>
#include <httplib.h>

#include "support/Waiting.h"

struct LoopbackHttpServer::State {
    using Responder = std::function<void(httplib::Response&)>;

    void Set(const std::string& path, Responder responder) {
        const std::scoped_lock lock(mutex);
        responders[path] = std::move(responder);
    }

    Responder Record(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, request.target, {request.params.begin(), request.params.end()}});
        // An unknown path yields an empty function, which the handler takes as a 404. The
        // responder is returned as a copy and runs after the lock is released; otherwise a stalled
        // one would block Set, Requests and all other requests.
        return responders[request.path];
    }

    std::mutex mutex;
    std::map<std::string, Responder> responders;
    std::vector<Request> requests;
    // Holds the stalled responders until the server is destroyed.
    std::latch closing{1};
    httplib::Server server;
    // Must follow `server`, which it uses. Binding here makes the port known before the thread
    // listens.
    int port = server.bind_to_any_port("127.0.0.1");
    std::jthread thread;
};

LoopbackHttpServer::LoopbackHttpServer() : state(std::make_unique<State>()) {
    // A proxy named by the environment could not reach this server.
    [[maybe_unused]] static const int bypassed = setenv("no_proxy", "127.0.0.1", 1);

    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        // Stands unless a responder sets another status.
        response.status = 404;
        if (const auto respond = state->Record(request)) respond(response);
    };
    state->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    state->thread = std::jthread([this] { state->server.listen_after_bind(); });
    // Without this wait, an early stop() could come before the server runs and miss it.
    WaitInRealTime([this] { return state->server.is_running(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Must come before the join: the listening thread finishes only after its handlers do, and
    // stalled ones wait for this latch.
    state->closing.count_down();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", state->port, path);
}

void LoopbackHttpServer::Answer(const std::string& path, std::string body, int status) {
    state->Set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    });
}

void LoopbackHttpServer::Redirect(const std::string& path, std::string url) {
    state->Set(path, [url = std::move(url)](httplib::Response& response) { response.set_redirect(url); });
}

void LoopbackHttpServer::Stall(const std::string& path) {
    state->Set(path, [this](httplib::Response&) { state->closing.wait(); });
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}
