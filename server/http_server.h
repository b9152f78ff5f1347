#pragma once

#include <chrono>
#include <memory>

#include "server/backend.h"

namespace Vantor::Server {

/// What one client may take of the server, so that a slow or hostile one costs a connection and nobody else waits.
struct ConnectionLimits {
    using Duration = std::chrono::milliseconds;

    int threads = 64;             ///< connections served at once; most of their time is spent waiting on the network
    int perAddress = 16;          ///< connections open at once from one address; more are answered 503
    int inAll = 1024;             ///< connections accepted and not yet closed; more are answered 503
    Duration head{10'000};        ///< for a request's line and headers, from its first byte
    Duration exchange{60'000};    ///< for a whole request and its answer
    Duration pause{5'000};        ///< the longest silence while a request or an answer moves
    Duration nextRequest{2'000};  ///< for the next request on a connection that is kept open
    int requestsPerConnection = 10;
    std::size_t headBytes = 16 << 10;  ///< more is answered 431, without reading on
    int headLines = 100;               ///< the same
};

struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes a free one
    /// Gets one line for each request, on that request's thread.
    std::function<void(const std::string&)> log;
    ConnectionLimits limits;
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
