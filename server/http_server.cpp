#include "server/http_server.h"

#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "shared/encoding.h"

namespace Vantor::Server {

namespace {

// Twice the largest profile, which its JSON escapes may need, and some room for the rest.
constexpr std::size_t kMaxBodySize = 9 << 20;
constexpr std::size_t kMaxTargetSize = 1024;
constexpr int kBacklog = 512;
constexpr const char* kRouteHeader = "X-Route";

Request Convert(const httplib::Request& request) {
    return {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body};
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

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    Listener(const Backend& backend, const ListenOptions& options) {
        set_payload_max_length(kMaxBodySize);
        set_keep_alive_max_count(1);  // an idle connection would hold one of the few threads
        set_tcp_nodelay(true);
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
        Get(".*", handle).Post(".*", handle).Put(".*", handle);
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
