#pragma once

#include <memory>

#include "server/backend.h"

namespace Vantor::Server {

struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes a free one
    /// Gets one line for each request, on that request's thread.
    std::function<void(const std::string&)> log;
};

/// Serves a backend over HTTP, on threads of its own, for as long as it exists.
class HttpServer {
public:
    /// Throws when it cannot listen.
    HttpServer(const BackendOptions& backend, const ListenOptions& listen);
    /// Lets the requests in progress finish.
    ~HttpServer();

    /// "http://127.0.0.1:8642"
    const std::string& Address() const { return address_; }

private:
    class Listener;

    Backend backend_;
    std::unique_ptr<Listener> listener_;
    std::string address_;
};

}  // namespace Vantor::Server
