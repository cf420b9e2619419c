#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on a free loopback port that gives set answers and records what it is asked.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path with its query, as it was sent.
        std::string target;
        /// The query's and the form's, unescaped.
        std::map<std::string, std::string> fields;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    std::string Url(const std::string& path = "") const;

    /// A path without an answer gives status 404.
    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string url);
    /// Requests for the path get no answer while the server lives.
    void Stall(const std::string& path);

    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
