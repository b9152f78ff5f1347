#include "server/http_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <boost/asio.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include "shared/encoding.h"
#include "shared/text.h"
#include "shared/waiting_room.h"

namespace Vantor::Server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using ErrorCode = beast::error_code;

// Twice the largest profile, which its JSON escapes may need, and some room for the rest.
constexpr std::size_t kMaxBodySize = 9 << 20;
constexpr std::size_t kMaxTargetSize = 1024;
constexpr int kBacklog = 1024;
// What a client still sends after an answer that did not read its request whole is read and dropped for this long,
// so that closing does not reset the connection before the client has read the answer.
constexpr auto kLinger = std::chrono::seconds(2);
constexpr std::size_t kLingerBytes = 2 * kMaxBodySize;
// Sockets run out now and then under a flood; the server takes connections again after this pause.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
// Refusals are logged together, once a second, so that a flood does not flood the log too.
constexpr auto kRefusalSummary = std::chrono::seconds(1);
// On the way down, the requests still being read get this long to arrive whole.
constexpr auto kStopWait = std::chrono::seconds(10);
constexpr std::size_t kMostRequestIdLength = 64;

constexpr std::string_view kRefusal =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: 32\r\n"
    "Connection: close\r\n\r\n{\"error\":\"too many connections\"}";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// The body grows as it arrives: a string body would reserve at once all that the head announces.
using Parser = http::request_parser<http::dynamic_body>;

// What is refused before the body is read. A chunked or compressed body would have no bound that the head tells.
std::optional<Reply> RefuseEarly(const Backend& backend, const Request& request, const Parser& parser) {
    const auto& head = parser.get();
    if (request.target.size() > kMaxTargetSize) return Reply::Error(414, "the address is too long");
    if (!backend.IsAuthorized(request)) return Reply::Error(401, "missing or wrong secret");
    const bool hasBody = request.method != "GET" && request.method != "HEAD";
    if (parser.chunked() || head.count(http::field::transfer_encoding) > 0 || (hasBody && !parser.content_length())) {
        return Reply::Error(411, "the body needs a length");
    }
    if (head.count(http::field::content_encoding) > 0) return Reply::Error(415, "the body must not be compressed");
    if (parser.content_length().value_or(0) > kMaxBodySize) return Reply::Error(413, "the body is too large");
    return std::nullopt;
}

// What the request line and headers must be, beyond what the parser takes: a line folded onto the next could be read
// as another header by a proxy in front, and so could a second Host; a target that is no path names nothing.
bool IsFolded(std::string_view lines) {
    for (auto end = lines.find("\r\n"); end != std::string_view::npos && end + 2 < lines.size();
         end = lines.find("\r\n", end + 2)) {
        if (lines[end + 2] == ' ' || lines[end + 2] == '\t') return true;
    }
    return false;
}

std::optional<Reply> RefuseHead(const Parser& parser) {
    const auto& request = parser.get();
    const std::size_t hosts = request.count(http::field::host);
    if (hosts > 1 || (hosts == 0 && request.version() >= 11)) return Reply::Error(400, "one Host header is needed");
    if (!request.target().starts_with('/')) return Reply::Error(400, "the target is not a path");
    return std::nullopt;
}

// Letters, digits and dashes, as a balancer's ids are, so that one passed on cannot break the log's line.
bool IsRequestId(std::string_view id) {
    return !id.empty() && id.size() <= kMostRequestIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    });
}

// "2026-12-30T13:05:07.123Z"
std::string Now() {
    const auto now = std::chrono::system_clock::now();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(now)),
                       milliseconds.count());
}

}  // namespace

class HttpServer::Listener {
public:
    Listener(Backend& backend, const ListenOptions& options);
    ~Listener();

    int Port() const { return port_; }

private:
    class Session;

    void Accept();
    void Admit(tcp::socket socket);
    // Answers at once and closes: a refused connection costs no more than its accept.
    void Refuse(tcp::socket& socket, Shed why);
    // Counts a connection refused or cut off, in the metrics and in the summary of its second.
    void Count(Shed why);
    void Closed(Session& session);
    // The client that the request speaks for: a proxy that the operator names tells it in X-Forwarded-For.
    std::string ClientOf(const std::string& peer, const Request& request) const;
    std::string RequestId(const std::string& peer, const Request& request);
    void Log(const std::string& line) const {
        if (log_) log_(line);
    }
    void Stop();

    Backend& backend_;
    const ConnectionLimits limits_;
    const std::function<void(const std::string&)> log_;
    const std::set<std::string> proxies_;
    asio::io_context network_;
    asio::executor_work_guard<asio::io_context::executor_type> running_;
    tcp::acceptor acceptor_;
    asio::steady_timer acceptPause_;
    asio::steady_timer summary_;
    asio::steady_timer stopWait_;
    asio::thread_pool handlers_;
    // Only the network's thread touches these.
    std::map<std::string, int> byAddress_;
    std::set<Session*> sessions_;
    // The sessions that have not yet sent a whole head, and those that only linger after their answer: the first to
    // give way when the connections run out.
    WaitingRoom<Session*> waiting_;
    int gaveWay_ = 0;               // sessions that gave way, and have not yet ended
    std::array<int, 4> refused_{};  // by cause, since the last summary
    SteadyClock::time_point stopBegun_;
    int answeredInStop_ = 0;
    int closedIdle_ = 0;
    std::uint64_t bodyBytes_ = 0;
    std::map<std::string, std::uint64_t> bodyBytesByAddress_;
    bool stopping_ = false;
    std::array<char, 64 << 10> dropped_{};  // what lingering connections send, unread
    std::atomic<std::uint64_t> requests_ = 0;
    const std::uint64_t runId_;
    int port_ = 0;
    std::thread thread_;
};

// One client's connection, from its accept to its close. It waits for the client on the network's thread and hands
// each request that has arrived whole to a handler's thread.
class HttpServer::Listener::Session : public std::enable_shared_from_this<Session> {
public:
    Session(Listener& listener, tcp::socket socket, std::string peer)
        : listener_(listener), stream_(std::move(socket)), peer_(std::move(peer)) {
        listener_.backend_.Meters().Opened();
    }
    ~Session() {
        Release();
        listener_.waiting_.Leave(place_);
        listener_.backend_.Meters().Closed();
        listener_.Closed(*this);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::string& Peer() const { return peer_; }
    bool GaveWay() const { return gaveWay_; }

    void Start() { AwaitRequest(); }

    // Closes the connection but where a request is being handled, which ends after its answer.
    void Stop() {
        ErrorCode ignored;
        if (phase_ != Phase::Handling) stream_.socket().close(ignored);
    }

    // On the way down, a kept connection that waits for its next request is closed at once: nothing of it is in
    // flight. One that has yet to send its first request was taken for one, and gets its wait. So does a balancer's,
    // which the balancer closes itself sooner than that wait ends: closed by the server, it could take a request that
    // the balancer sends at that moment, which the balancer cannot send again when it is a POST.
    bool StopIfIdle() {
        if (phase_ != Phase::Waiting || served_ == 0 || buffer_.size() > 0) return false;
        if (listener_.proxies_.contains(peer_)) return false;
        Close();
        return true;
    }

    // Makes room for a newer connection: this one has not sent a whole head yet, or has had its answer.
    void GiveWay() {
        gaveWay_ = true;
        listener_.waiting_.Leave(place_);
        Close();
    }

private:
    enum class Phase { Waiting, Head, Body, Handling, Answering, Lingering };

    void Wait() {
        if (!place_) place_ = listener_.waiting_.Enter(this);
    }

    void AwaitRequest() {
        phase_ = Phase::Waiting;
        Wait();
        headDeadline_ = SteadyClock::now() + listener_.limits_.head;
        // Also on the way down: a balancer may already have sent the next request, which a close would lose. It is
        // answered, with the connection's end.
        if (buffer_.size() > 0) return ReadHead();
        stream_.expires_after(listener_.limits_.nextRequest);
        stream_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](ErrorCode error, std::size_t size) {
            if (error) return self->Close();
            self->buffer_.commit(size);
            self->ReadHead();
        });
    }

    void ReadHead() {
        phase_ = Phase::Head;
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(listener_.limits_.headBytes));
        // The body's length is judged with the rest of the head, which answers a long one with 413.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        stream_.expires_at(headDeadline_);
        ReadHeadPart();
    }

    // The head is read whole before the parser sees it, as the parser would wait for it anyway, so that its lines can
    // be checked as they came.
    void ReadHeadPart() {
        const std::string_view arrived(static_cast<const char*>(buffer_.data().data()), buffer_.size());
        const auto end = arrived.find("\r\n\r\n");
        if (end == std::string_view::npos || end + 4 > listener_.limits_.headBytes) {
            if (arrived.size() >= listener_.limits_.headBytes) return TooLargeHead();
            const std::size_t room = std::min<std::size_t>(4096, listener_.limits_.headBytes + 1 - arrived.size());
            stream_.async_read_some(buffer_.prepare(room),
                                    [self = shared_from_this()](ErrorCode error, std::size_t size) {
                                        if (error) return self->Close();  // the client went away, or was too slow
                                        self->buffer_.commit(size);
                                        self->ReadHeadPart();
                                    });
            return;
        }
        if (IsFolded(arrived.substr(0, end + 2))) return Answer(Reply::Error(400, "a header line is folded"), false);
        ErrorCode error;
        buffer_.consume(parser_->put(buffer_.data(), error));
        OnHead(error);
    }

    void OnHead(ErrorCode error) {
        if (error == http::error::header_limit) return TooLargeHead();
        if (error) return Answer(Reply::Error(400, "a malformed request"), false);
        if (auto refusal = RefuseHead(*parser_)) return Answer(*refusal, false);
        listener_.waiting_.Leave(place_);
        const auto& head = parser_->get();
        if (std::distance(head.begin(), head.end()) + 1 > listener_.limits_.headLines) return TooLargeHead();
        begun_ = SteadyClock::now();
        request_ = {std::string(head.method_string()), std::string(head.target()), {}, {}};
        for (const auto& field : head) request_.headers.emplace_back(field.name_string(), field.value());
        request_.address = listener_.ClientOf(peer_, request_);
        if (auto refusal = RefuseEarly(listener_.backend_, request_, *parser_)) {
            refusal->route = listener_.backend_.RouteOf(request_);
            return Answer(*refusal, false);
        }
        if (!HoldArrived()) return Busy();
        if (parser_->is_done()) return Handle();
        if (EqualsIgnoringCase(request_.Header("Expect"), "100-continue")) {
            stream_.expires_after(listener_.limits_.write);
            asio::async_write(stream_, asio::buffer(kContinue),
                              [self = shared_from_this()](ErrorCode failed, std::size_t) {
                                  if (failed) return self->Close();
                                  self->ReadBody();
                              });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        phase_ = Phase::Body;
        parser_->body_limit(kMaxBodySize);
        bodyBegun_ = SteadyClock::now();
        ReadBodyPart();
    }

    // Each part of the body moves its deadline on: what has arrived buys time at the floor rate, after the grace, and
    // never past the body's whole time.
    void ReadBodyPart() {
        const auto& limits = listener_.limits_;
        const auto earned = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(static_cast<double>(held_) / static_cast<double>(limits.bodyBytesPerSecond)));
        stream_.expires_at(bodyBegun_ + std::min<SteadyClock::duration>(limits.bodyGrace + earned, limits.body));
        http::async_read_some(stream_, buffer_, *parser_, [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return self->Close();  // gone, or too slow
            if (!self->HoldArrived()) return self->Busy();
            if (self->parser_->is_done()) return self->Handle();
            self->ReadBodyPart();
        });
    }

    void Busy() {
        listener_.backend_.Meters().Refused(Shed::BodyBytes);
        Answer(Reply::Error(503, "the server is busy"), false);
    }

    void TooLargeHead() {
        listener_.backend_.Meters().RefusedHead();
        if (begun_ == SteadyClock::time_point()) begun_ = SteadyClock::now();
        Answer(Reply::Error(431, "the headers are too large"), false);
    }

    void Handle() {
        phase_ = Phase::Handling;
        request_.body = beast::buffers_to_string(parser_->get().body().data());
        parser_->get().body().consume(parser_->get().body().size());
        // The network's thread waits for this answer, so that it stops only after it has sent it.
        // The handler hands its hold on the session back with the answer: a session ends on the network's thread,
        // which alone keeps the lists of sessions, even when its client has gone while the request was handled.
        asio::post(listener_.handlers_, [self = shared_from_this(),
                                         running = asio::make_work_guard(listener_.network_)]() mutable {
            Reply reply = self->listener_.backend_.Handle(self->request_);
            const auto network = self->stream_.get_executor();
            asio::post(network, [self = std::move(self), reply = std::move(reply)] { self->Answer(reply, true); });
        });
    }

    // `whole` says that the request was read to its end, so that the connection may serve another.
    void Answer(const Reply& reply, bool whole) {
        phase_ = Phase::Answering;
        if (begun_ == SteadyClock::time_point()) begun_ = SteadyClock::now();
        keep_ = whole && parser_ && parser_->get().keep_alive() &&
                ++served_ < listener_.limits_.requestsPerConnection && !listener_.stopping_;
        requestId_ = listener_.RequestId(peer_, request_);
        answer_ = {};
        answer_.version(11);
        answer_.result(static_cast<unsigned>(reply.status));
        answer_.set("X-Request-Id", requestId_);
        if (!reply.body.empty()) answer_.set(http::field::content_type, reply.contentType);
        answer_.body() = reply.body;
        answer_.keep_alive(keep_);
        answer_.prepare_payload();
        route_ = reply.route;
        stream_.expires_after(listener_.limits_.write);
        http::async_write(stream_, answer_, [self = shared_from_this(), whole](ErrorCode error, std::size_t) {
            self->Answered();
            self->Release();
            if (error) return self->Close();
            if (!whole) return self->Linger();
            if (!self->keep_) return self->Close();
            self->request_ = {};
            self->begun_ = {};
            self->AwaitRequest();
        });
    }

    void Answered() {
        if (listener_.stopping_) ++listener_.answeredInStop_;
        const int status = answer_.result_int();
        const auto took = std::chrono::duration<double>(SteadyClock::now() - begun_);
        const std::string method = request_.method.empty() ? "-" : EscapeUrl(request_.method.substr(0, 8));
        listener_.backend_.Meters().Answered(request_.method, route_, status, took);
        listener_.Log(fmt::format("{} {} {} {} {} {} {:.1f}ms {}", Now(),
                                  (request_.address.empty() ? peer_ : request_.address), method, route_, status,
                                  answer_.body().size(), took.count() * 1000, requestId_));
    }

    // Holds room for what has arrived of the body, among all bodies and those of its client's address, until its
    // request is answered.
    bool HoldArrived() {
        const std::uint64_t arrived = parser_->get().body().size();
        const std::uint64_t more = arrived - held_;
        if (more == 0) return true;
        std::uint64_t& fromThere = listener_.bodyBytesByAddress_[request_.address];
        if (listener_.bodyBytes_ + more > listener_.limits_.bodyBytes ||
            fromThere + more > listener_.limits_.bodyBytesPerAddress) {
            if (fromThere == 0) listener_.bodyBytesByAddress_.erase(request_.address);
            return false;
        }
        listener_.bodyBytes_ += more;
        fromThere += more;
        held_ = arrived;
        return true;
    }

    void Release() {
        if (held_ == 0) return;
        listener_.bodyBytes_ -= held_;
        const auto found = listener_.bodyBytesByAddress_.find(request_.address);
        if ((found->second -= held_) == 0) listener_.bodyBytesByAddress_.erase(found);
        held_ = 0;
    }

    void Linger() {
        phase_ = Phase::Lingering;
        Wait();
        ErrorCode ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(kLinger);
        Drop();
    }

    void Drop() {
        stream_.async_read_some(asio::buffer(listener_.dropped_),
                                [self = shared_from_this()](ErrorCode error, std::size_t size) {
                                    self->lingered_ += size;
                                    if (error || self->lingered_ > kLingerBytes) return self->Close();
                                    self->Drop();
                                });
    }

    void Close() {
        ErrorCode ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
    }

    Listener& listener_;
    beast::tcp_stream stream_;
    const std::string peer_;
    beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    Request request_;
    http::response<http::string_body> answer_;
    std::string route_ = "-";
    std::string requestId_;
    SteadyClock::time_point begun_;
    SteadyClock::time_point headDeadline_;
    Phase phase_ = Phase::Waiting;
    std::optional<WaitingRoom<Session*>::Place> place_;
    bool gaveWay_ = false;
    int served_ = 0;
    bool keep_ = false;
    std::size_t lingered_ = 0;
    std::uint64_t held_ = 0;  ///< what has arrived of the body being read, counted in the listener's totals
    SteadyClock::time_point bodyBegun_;
};

HttpServer::Listener::Listener(Backend& backend, const ListenOptions& options)
    : backend_(backend),
      limits_(options.limits),
      log_(options.log),
      proxies_(options.proxies.begin(), options.proxies.end()),
      running_(asio::make_work_guard(network_)),
      acceptor_(network_),
      acceptPause_(network_),
      summary_(network_),
      stopWait_(network_),
      handlers_(static_cast<std::size_t>(limits_.threads)),
      runId_(std::random_device()()) {
    try {
        const auto endpoint = *tcp::resolver(network_)
                                   .resolve(options.host, std::to_string(options.port), tcp::resolver::passive)
                                   .begin();
        acceptor_.open(endpoint.endpoint().protocol());
        acceptor_.set_option(asio::socket_base::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen(kBacklog);
        port_ = acceptor_.local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {} port {}: {}", options.host, options.port, error.code().message()));
    }
    Accept();
    thread_ = std::thread([this] { network_.run(); });
}

HttpServer::Listener::~Listener() {
    asio::post(network_, [this] { Stop(); });
    thread_.join();
    handlers_.join();
    Log(fmt::format("{} stopped in {:.0f} ms: answered {} requests in flight, closed {} idle connections", Now(),
                    std::chrono::duration<double, std::milli>(SteadyClock::now() - stopBegun_).count(), answeredInStop_,
                    closedIdle_));
}

void HttpServer::Listener::Accept() {
    acceptor_.async_accept([this](ErrorCode error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        // Taken just as the server began to stop, a connection may hold a request already: it is served as well.
        if (!error) Admit(std::move(socket));
        if (stopping_) return;
        if (error) {
            // Out of sockets, or a connection that the client reset before it was taken: a moment later, go on.
            acceptPause_.expires_after(kAcceptPause);
            acceptPause_.async_wait([this](ErrorCode paused) {
                if (!paused && !stopping_) Accept();
            });
            return;
        }
        Accept();
    });
}

void HttpServer::Listener::Admit(tcp::socket socket) {
    ErrorCode error;
    auto ip = socket.remote_endpoint(error).address();
    if (error) return;
    // A server that listens on IPv6 hears IPv4 clients as mapped addresses; they are counted and logged as themselves.
    if (ip.is_v6() && ip.to_v6().is_v4_mapped()) ip = asio::ip::make_address_v4(asio::ip::v4_mapped, ip.to_v6());
    std::string address = ip.to_string();
    if (const auto found = byAddress_.find(address); found != byAddress_.end() && found->second >= limits_.perAddress) {
        return Refuse(socket, Shed::PerAddress);
    }
    if (static_cast<int>(sessions_.size()) - gaveWay_ >= limits_.inAll) {
        if (waiting_.Empty()) return Refuse(socket, Shed::InAll);
        ++gaveWay_;
        waiting_.Oldest()->GiveWay();
        Count(Shed::GaveWay);
    }
    ++byAddress_[address];
    socket.set_option(tcp::no_delay(true), error);
    const auto session = std::make_shared<Session>(*this, std::move(socket), std::move(address));
    sessions_.insert(session.get());
    session->Start();
}

void HttpServer::Listener::Refuse(tcp::socket& socket, Shed why) {
    const int descriptor = socket.native_handle();
    ::send(descriptor, kRefusal.data(), kRefusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // What came with the connection is read, but nothing is waited for: a close with unread bytes would reset it.
    ::recv(descriptor, dropped_.data(), dropped_.size(), MSG_DONTWAIT);
    ErrorCode ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    Count(why);
}

void HttpServer::Listener::Count(Shed why) {
    backend_.Meters().Refused(why);
    if (std::all_of(refused_.begin(), refused_.end(), [](int count) { return count == 0; })) {
        summary_.expires_after(kRefusalSummary);
        summary_.async_wait([this](ErrorCode) {
            const auto at = [this](Shed cause) { return refused_.at(static_cast<std::size_t>(cause)); };
            Log(
                fmt::format("{} refused {} connections: {} from an address that had {} open, {} with {} open in all; "
                            "{} that had sent no whole request gave way to newer ones",
                            Now(), at(Shed::PerAddress) + at(Shed::InAll), at(Shed::PerAddress), limits_.perAddress,
                            at(Shed::InAll), limits_.inAll, at(Shed::GaveWay)));
            refused_ = {};
        });
    }
    ++refused_.at(static_cast<std::size_t>(why));
}

void HttpServer::Listener::Closed(Session& session) {
    if (session.GaveWay()) --gaveWay_;
    sessions_.erase(&session);
    const auto found = byAddress_.find(session.Peer());
    if (--found->second == 0) byAddress_.erase(found);
    if (stopping_ && sessions_.empty()) stopWait_.cancel();
}

std::string HttpServer::Listener::ClientOf(const std::string& peer, const Request& request) const {
    if (!proxies_.contains(peer)) return peer;
    // Each proxy adds the address that it heard from, so the last one that is not a proxy's is the client's.
    const auto hops = Split(request.Header("X-Forwarded-For"), ',');
    std::string client = peer;
    for (auto hop = hops.rbegin(); hop != hops.rend() && proxies_.contains(client); ++hop) {
        ErrorCode error;
        const auto address = asio::ip::make_address(Trim(*hop), error);
        if (error) break;
        client = address.to_string();
    }
    return client;
}

std::string HttpServer::Listener::RequestId(const std::string& peer, const Request& request) {
    const std::string given = request.Header("X-Request-Id");
    if (proxies_.contains(peer) && IsRequestId(given)) return given;
    return fmt::format("{:08x}{:08x}", runId_ & 0xffffffffU, ++requests_);
}

void HttpServer::Listener::Stop() {
    stopping_ = true;
    stopBegun_ = SteadyClock::now();
    // The connections that the system has taken on the server's behalf may hold requests already: each is served
    // like the open ones, where closing the acceptor would reset it.
    ErrorCode error;
    acceptor_.non_blocking(true, error);
    while (!error) {
        tcp::socket socket(network_);
        acceptor_.accept(socket, error);
        if (!error) Admit(std::move(socket));
    }
    acceptor_.close(error);
    acceptPause_.cancel();
    summary_.cancel();
    for (Session* session : sessions_) closedIdle_ += session->StopIfIdle() ? 1 : 0;
    stopWait_.expires_after(kStopWait);
    stopWait_.async_wait([this](ErrorCode waited) {
        if (waited) return;
        for (Session* session : sessions_) session->Stop();
    });
    running_.reset();
    // The network's thread ends once every session has; the wait for the slow ones must not keep it.
    if (sessions_.empty()) stopWait_.cancel();
}

HttpServer::HttpServer(const BackendOptions& backend, const ListenOptions& listen)
    : backend_(backend),
      listener_(std::make_unique<Listener>(backend_, listen)),
      address_(fmt::format("http://{}:{}", listen.host, listener_->Port())) {}

HttpServer::~HttpServer() = default;

// Asio's signal set hands the signal to a wait like any other event, where a handler may log and stop at leisure.
struct StopSignals::Waiting {
    asio::io_context events;
    asio::signal_set signals{events, SIGTERM, SIGINT, SIGHUP};
};

StopSignals::StopSignals() : waiting_(std::make_unique<Waiting>()) {}

StopSignals::~StopSignals() = default;

std::string StopSignals::Wait() {
    int received = 0;
    waiting_->signals.async_wait([&](ErrorCode error, int number) {
        if (!error) received = number;
    });
    waiting_->events.run();
    waiting_->events.restart();
    return received == SIGHUP ? "SIGHUP" : received == SIGINT ? "SIGINT" : "SIGTERM";
}

}  // namespace Vantor::Server
