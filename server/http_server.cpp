#include "server/http_server.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include "shared/encoding.h"

namespace Vantor::Server {

namespace {

// Twice the largest profile, which its JSON escapes may need, and some room for the rest.
constexpr std::size_t kMaxBodySize = 9 << 20;
constexpr std::size_t kMaxTargetSize = 1024;
constexpr int kBacklog = 512;
constexpr const char* kRouteHeader = "X-Route";

template <class Action>
struct AtExit {
    Action action;
    ~AtExit() { action(); }
};

Request Convert(const httplib::Request& request) {
    return {request.method,
            request.target,
            {request.headers.begin(), request.headers.end()},
            request.body,
            request.remote_addr};
}

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_header(kRouteHeader, reply.route);
    if (!reply.body.empty()) response.set_content(reply.body, reply.contentType);
}

// What is refused before the body is read. The library bounds neither a chunked nor a compressed body.
std::optional<Reply> RefuseEarly(const Backend& backend, const httplib::Request& request) {
    if (request.target.size() > kMaxTargetSize) return Reply::Error(414, "the address is too long");
    if (!backend.IsAuthorized(Convert(request))) return Reply::Error(401, "missing or wrong secret");
    const bool hasBody = request.method != "GET" && request.method != "HEAD";
    if (request.has_header("Transfer-Encoding") || (hasBody && !request.has_header("Content-Length"))) {
        return Reply::Error(411, "the body needs a length");
    }
    if (request.has_header("Content-Encoding")) return Reply::Error(415, "the body must not be compressed");
    return std::nullopt;
}

using Clock = std::chrono::steady_clock;

// Enough of what a refused client still sends to let it read the answer before the connection closes.
constexpr std::size_t kDrainBytes = 1 << 20;
constexpr auto kDrainTime = std::chrono::milliseconds(500);
constexpr auto kQuiet = std::chrono::milliseconds(50);  // a client that has stopped sending can be closed at once

std::string_view StatusText(int status) {
    switch (status) {
        case 431: return "Request Header Fields Too Large";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// The library times out each read and write, but not a request as a whole, nor a client as a whole: these do.

// Counts the connections, in all and by address, that the worker threads have yet to close.
class Admission {
public:
    explicit Admission(const ConnectionLimits& limits) : limits_(limits) {}

    void Accepted();
    // False when the address, or the server, has too many already; the connection stays counted until `Closed`.
    bool Admit(const std::string& address);
    void Closed(const std::string& address, bool admitted);

private:
    const ConnectionLimits& limits_;
    std::mutex mutex_;
    int open_ = 0;
    std::map<std::string, int> byAddress_;
};

// The library's worker threads, which count what they are handed.
class Workers final : public httplib::ThreadPool {
public:
    Workers(std::size_t threads, Admission& admission) : ThreadPool(threads), admission_(admission) {}

    void enqueue(std::function<void()> work) override;

private:
    Admission& admission_;
};

// One accepted socket. It gives each request its own deadlines and reads a request's head only up to its limit.
class GuardedStream final : public httplib::Stream {
public:
    GuardedStream(int socket, const ConnectionLimits& limits);

    // Waits up to `wait` for the next request to begin, and starts its clocks. False when none came.
    bool BeginRequest(ConnectionLimits::Duration wait);
    // Sends a bare answer, closes the sending side and drops what the client still sends, for a short while.
    void Refuse(int status, std::string_view why);
    bool Refused() const { return refused_; }
    const std::string& Address() const { return address_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    bool Wait(short events, Clock::time_point deadline) const;
    Clock::time_point Deadline() const;
    bool Fill();
    // Follows the head byte by byte; false once it is over its limits.
    bool Count(char byte);

    int socket_;
    const ConnectionLimits& limits_;
    std::string address_;
    int port_ = 0;
    std::array<char, 4096> buffer_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    Clock::time_point headDeadline_;
    Clock::time_point exchangeDeadline_;
    bool inHead_ = true;
    std::size_t headBytes_ = 0;
    int headLines_ = 0;
    int lineLength_ = 0;
    bool refused_ = false;
    bool broken_ = false;  // a read or a write failed
};

void Admission::Accepted() {
    const std::lock_guard lock(mutex_);
    ++open_;
}

bool Admission::Admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    if (open_ > limits_.inAll) return false;
    int& fromThere = byAddress_[address];
    if (fromThere >= limits_.perAddress) return false;
    ++fromThere;
    return true;
}

void Admission::Closed(const std::string& address, bool admitted) {
    const std::lock_guard lock(mutex_);
    --open_;
    if (!admitted) return;
    const auto found = byAddress_.find(address);
    if (--found->second == 0) byAddress_.erase(found);
}

void Workers::enqueue(std::function<void()> work) {
    admission_.Accepted();
    ThreadPool::enqueue(std::move(work));
}

GuardedStream::GuardedStream(int socket, const ConnectionLimits& limits) : socket_(socket), limits_(limits) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&peer), &size) == 0) Describe(peer, address_, port_);
    headDeadline_ = exchangeDeadline_ = Clock::now() + limits_.head;
}

bool GuardedStream::BeginRequest(ConnectionLimits::Duration wait) {
    if (refused_ || broken_ || (start_ == end_ && !Wait(POLLIN, Clock::now() + wait))) return false;
    const auto now = Clock::now();
    headDeadline_ = now + limits_.head;
    exchangeDeadline_ = now + limits_.exchange;
    inHead_ = true;
    headBytes_ = 0;
    headLines_ = 0;
    lineLength_ = 0;
    return true;
}

void GuardedStream::Refuse(int status, std::string_view why) {
    const std::string body = Reply::Error(status, why).body;
    const std::string answer = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
        StatusText(status), body.size(), body);
    exchangeDeadline_ = Clock::now() + limits_.pause;
    for (std::size_t sent = 0; sent < answer.size();) {
        const ssize_t length = write(answer.data() + sent, answer.size() - sent);
        if (length <= 0) break;
        sent += static_cast<std::size_t>(length);
    }
    refused_ = true;
    ::shutdown(socket_, SHUT_WR);
    const auto until = Clock::now() + kDrainTime;
    for (std::size_t drained = 0; drained < kDrainBytes && Wait(POLLIN, std::min(until, Clock::now() + kQuiet));) {
        const ssize_t length = recv(socket_, buffer_.data(), buffer_.size(), 0);
        if (length <= 0) break;
        drained += static_cast<std::size_t>(length);
    }
    start_ = end_ = 0;
}

bool GuardedStream::is_readable() const {
    return !refused_ && (start_ < end_ || Wait(POLLIN, std::min(Clock::now() + limits_.pause, Deadline())));
}

bool GuardedStream::is_writable() const {
    return !refused_ && Wait(POLLOUT, std::min(Clock::now() + limits_.pause, exchangeDeadline_));
}

ssize_t GuardedStream::read(char* bytes, size_t size) {
    if (refused_ || !Fill()) return -1;
    std::size_t given = 0;
    if (!inHead_) {
        given = std::min(size, end_ - start_);
        std::memcpy(bytes, buffer_.data() + start_, given);
        start_ += given;
        return static_cast<ssize_t>(given);
    }
    while (given < size && start_ < end_ && inHead_) {
        const char byte = buffer_[start_++];
        bytes[given++] = byte;
        if (!Count(byte)) {
            Refuse(431, "the headers are too large");
            return -1;
        }
    }
    return static_cast<ssize_t>(given);
}

ssize_t GuardedStream::write(const char* bytes, size_t size) {
    if (refused_ || !Wait(POLLOUT, std::min(Clock::now() + limits_.pause, exchangeDeadline_))) {
        broken_ = true;
        return -1;
    }
    const ssize_t sent = send(socket_, bytes, size, MSG_NOSIGNAL);
    broken_ = broken_ || sent <= 0;
    return sent;
}

void GuardedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = address_;
    port = port_;
}

void GuardedStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &size) == 0) Describe(local, ip, port);
}

bool GuardedStream::Wait(short events, Clock::time_point deadline) const {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{.fd = socket_, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

Clock::time_point GuardedStream::Deadline() const {
    return inHead_ ? std::min(headDeadline_, exchangeDeadline_) : exchangeDeadline_;
}

bool GuardedStream::Fill() {
    if (start_ < end_) return true;
    const bool ready = !broken_ && Wait(POLLIN, std::min(Clock::now() + limits_.pause, Deadline()));
    const ssize_t length = ready ? recv(socket_, buffer_.data(), buffer_.size(), 0) : -1;
    if (length <= 0) {
        broken_ = true;  // whatever the request still held is lost, so the connection serves no more
        return false;
    }
    start_ = 0;
    end_ = static_cast<std::size_t>(length);
    return true;
}

bool GuardedStream::Count(char byte) {
    ++headBytes_;
    if (byte == '\n') {
        if (lineLength_ == 0) inHead_ = false;  // the empty line that ends the head
        ++headLines_;
        lineLength_ = 0;
    } else if (byte != '\r') {
        ++lineLength_;
    }
    return headBytes_ <= limits_.headBytes && headLines_ <= limits_.headLines;
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    Listener(const Backend& backend, const ListenOptions& options)
        : limits_(options.limits), log_(options.log), admission_(limits_) {
        set_payload_max_length(kMaxBodySize);
        set_tcp_nodelay(true);
        new_task_queue = [this] { return new Workers(static_cast<std::size_t>(limits_.threads), admission_); };
        // The library's default would let a second server share the port.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        Route(backend);
        if (options.log) LogTo(options.log);
        Start(options);
    }

    ~Listener() override {
        // `stop` does nothing until the thread has begun to listen.
        while (!is_running() && !ended_) std::this_thread::yield();
        stop();
        thread_.join();
    }

    int Port() const { return port_; }

private:
    void Route(const Backend& backend) {
        set_pre_routing_handler([&backend](const httplib::Request& request, httplib::Response& response) {
            const auto refusal = RefuseEarly(backend, request);
            if (refusal) Send(*refusal, response);
            return refusal ? HandlerResponse::Handled : HandlerResponse::Unhandled;
        });
        const auto handle = [&backend](const httplib::Request& request, httplib::Response& response) {
            Send(backend.Handle(Convert(request)), response);
        };
        // The backend refuses a path with a control character itself; "." would match no line break in it.
        constexpr const char* kAnyPath = "[\\s\\S]*";
        Get(kAnyPath, handle).Post(kAnyPath, handle).Put(kAnyPath, handle).Delete(kAnyPath, handle);
    }

    void LogTo(const std::function<void(const std::string&)>& log) {
        set_logger([log](const httplib::Request& request, const httplib::Response& response) {
            log(fmt::format("{} {} {} {} {}", request.remote_addr, EscapeUrl(request.method.substr(0, 8)),
                            response.has_header(kRouteHeader) ? response.get_header_value(kRouteHeader) : "-",
                            response.status, response.body.size()));
        });
    }

    void Start(const ListenOptions& options) {
        port_ = options.port == 0                          ? bind_to_any_port(options.host)
                : bind_to_port(options.host, options.port) ? options.port
                                                           : -1;
        if (port_ < 0) throw std::runtime_error(fmt::format("Cannot listen on {} port {}", options.host, options.port));
        ::listen(svr_sock_, kBacklog);  // the library was built with a backlog of five
        thread_ = std::thread([this] {
            listen_after_bind();
            ended_ = true;
        });
    }

    // Serves one connection's requests, each within the limits, and closes it.
    bool process_and_close_socket(socket_t socket) override {
        GuardedStream stream(socket, limits_);
        const bool admitted = admission_.Admit(stream.Address());
        const AtExit closing{[&] {
            admission_.Closed(stream.Address(), admitted);
            ::shutdown(socket, SHUT_RDWR);
            ::close(socket);
        }};
        if (!admitted) {
            stream.Refuse(503, "too many connections");
            Note(stream.Address(), 503);
            return false;
        }
        bool kept = true;
        for (int served = 0; kept && served < limits_.requestsPerConnection; ++served) {
            if (!stream.BeginRequest(served == 0 ? limits_.head : limits_.nextRequest)) break;
            bool closed = false;
            const bool last = served + 1 == limits_.requestsPerConnection;
            kept = process_request(stream, last, closed, nullptr) && !closed;
            if (stream.Refused()) Note(stream.Address(), 431);
            kept = kept && !stream.Refused();
        }
        return kept;
    }

    void Note(const std::string& address, int status) const {
        if (log_) log_(fmt::format("{} - - {} 0", address, status));
    }

    const ConnectionLimits limits_;
    const std::function<void(const std::string&)> log_;
    Admission admission_;
    int port_ = 0;
    std::atomic<bool> ended_ = false;
    std::thread thread_;
};

HttpServer::HttpServer(const BackendOptions& backend, const ListenOptions& listen)
    : backend_(backend),
      listener_(std::make_unique<Listener>(backend_, listen)),
      address_(fmt::format("http://{}:{}", listen.host, listener_->Port())) {}

HttpServer::~HttpServer() = default;

}  // namespace Vantor::Server
