#pragma once

#include <chrono>
#include <memory>

#include "server/backend.h"

namespace Vantor::Server {

/// What one client may take of the server. A connection that waits for its client holds no thread, only a socket, so
/// a slow or hostile client costs its own connections and nobody else waits.
struct ConnectionLimits {
    using Duration = std::chrono::milliseconds;

    int threads = 64;     ///< requests handled at once; more wait for a thread, their connections for them
    int perAddress = 16;  ///< connections open at once from one address; more are answered 503 and closed
    /// Connections open at once in all. Past it, the connection that has waited longest without a whole head gives way
    /// to the new one; with none such, the new one is answered 503 and closed.
    int inAll = 1024;
    Duration head{5'000};         ///< for a request's line and headers, from the wait for its first byte
    Duration body{60'000};        ///< for its body, from the end of its head
    Duration write{30'000};       ///< for its answer
    Duration nextRequest{2'000};  ///< for the first byte of a request: the next on a kept connection, or the first
    int requestsPerConnection = 10;
    /// The bytes of bodies that have arrived and are not yet answered, in all, and from one client address; a request
    /// whose body would take more is answered 503. What a head announces is not counted until it arrives, so a client
    /// that announces much and sends little holds nobody else's room.
    std::size_t bodyBytes = 512 << 20;
    std::size_t bodyBytesPerAddress = 32 << 20;
    /// A body must arrive at this many bytes a second at least, after a grace for its first bytes; a slower one is
    /// cut off.
    std::size_t bodyBytesPerSecond = 4 << 10;
    Duration bodyGrace{3'000};
    std::size_t headBytes = 16 << 10;  ///< more is answered 431, without reading on
    int headLines = 100;               ///< the same
};

struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes a free one
    /// Gets one line for each request, and a line for the refusals of each second that had any.
    std::function<void(const std::string&)> log;
    ConnectionLimits limits;
    /// The addresses of the operator's balancers: a request from one of them is logged as from the client that its
    /// X-Forwarded-For names, and keeps the X-Request-Id that it carries.
    std::vector<std::string> proxies;
};

/// Serves a backend over HTTP for as long as it exists: one thread waits on every socket, and `threads` others run
/// the requests that have arrived whole.
class HttpServer {
public:
    /// Throws when it cannot listen.
    HttpServer(const BackendOptions& backend, const ListenOptions& listen);
    /// Takes no more connections, closes those that wait idle for their next request (but a balancer's, which it
    /// closes itself), and lets the others finish the request that they hold, or the one that comes down a balancer's
    /// connection, answered with the connection's end. Logs a line when all have.
    ~HttpServer();

    /// "http://127.0.0.1:8642"
    const std::string& Address() const { return address_; }

private:
    class Listener;

    Backend backend_;
    std::unique_ptr<Listener> listener_;
    std::string address_;
};

/// Catches SIGTERM, SIGINT and SIGHUP from its making on, in place of their ending the process at once: each asks
/// the server to stop as a supervisor's stop does. The server keeps no files open to reopen, so a hangup is a stop.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// Until one of them comes; answers its name, "SIGHUP".
    std::string Wait();

private:
    struct Waiting;
    std::unique_ptr<Waiting> waiting_;
};

}  // namespace Vantor::Server
