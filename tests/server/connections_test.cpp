#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http_server.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using namespace Server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::StartsWith;

constexpr std::string_view kAskTime = "GET /game/time HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\n";

// A bare connection. Each loopback address stands for another host.
class Peer {
public:
    Peer(int port, const char* from) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, from, &address.sin_addr);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << from;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~Peer() { close(socket_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// What arrives before the server closes the connection, or before `within` has passed.
    std::string Receive(std::chrono::milliseconds within = 5s) const {
        std::string received;
        const auto until = Clock::now() + within;
        for (char buffer[4096];;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
            if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) return received + "<open>";
            const ssize_t length = recv(socket_, buffer, sizeof buffer, 0);
            if (length <= 0) return received;
            received.append(buffer, static_cast<std::size_t>(length));
        }
    }

private:
    int socket_;
};

struct ServerConnections : testing::Test {
    void Start(const ConnectionLimits& limits) {
        server.emplace(BackendOptions{"secret", folder / "data", folder / "baked"}, ListenOptions{.limits = limits});
        port = std::stoi(server->Address().substr(server->Address().rfind(':') + 1));
    }

    std::string Ask(const char* from) const {
        const Peer peer(port, from);
        peer.Send(std::string(kAskTime) + "Connection: close\r\n\r\n");
        return peer.Receive();
    }

    Testing::TemporaryFolder folder;
    std::optional<HttpServer> server;
    int port = 0;
};

TEST_F(ServerConnections, AnOversizedHeadIsRefusedWith431) {
    Start({});
    const auto headers = [](int count, std::size_t size) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += fmt::format("X-Filler-{}: {}\r\n", i, std::string(size, 'a'));
        return lines;
    };
    const struct {
        std::string headers;
        const char* answer;
    } cases[] = {
        {headers(15, 1000), "HTTP/1.1 200"},
        {headers(101, 1), "HTTP/1.1 431"},
        {headers(3, 7000), "HTTP/1.1 431"},
        {headers(64, 1000), "HTTP/1.1 431"},  // far more than it reads
    };
    for (const auto& c : cases) {
        const Peer peer(port, "127.0.0.1");
        peer.Send(std::string(kAskTime) + c.headers + "Connection: close\r\n\r\n");
        EXPECT_THAT(peer.Receive(), StartsWith(c.answer)) << c.headers.size();
    }
}

// Whatever reads the request line must hand such a path on, so that the backend refuses it as it does any other.
TEST_F(ServerConnections, AControlCharacterInThePathIsRefusedWith400) {
    Start({});
    for (const char* path : {"/game/time%0A", "/game/time%0d", "/game/ti%0Ame", "/pages/help%00"}) {
        const Peer peer(port, "127.0.0.1");
        peer.Send(
            fmt::format("GET {} HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nConnection: close\r\n\r\n", path));
        EXPECT_THAT(peer.Receive(), StartsWith("HTTP/1.1 400")) << path;
    }
}

// The friend network's passwords are guessed no faster than the server lets one address try them.
TEST_F(ServerConnections, WrongPasswordsSlowDownTheirAddress) {
    Start({});
    const auto signIn = [&](const char* from, int guess) {
        const std::string body = fmt::format(R"({{"name": "Nobody{}", "password": "guess"}})", guess);
        const Peer peer(port, from);
        peer.Send(
            fmt::format("POST /social/sessions HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\n"
                        "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                        body.size(), body));
        return peer.Receive();
    };
    for (int guess = 0; guess < 3; ++guess) EXPECT_THAT(signIn("127.0.0.1", guess), StartsWith("HTTP/1.1 403"));
    EXPECT_THAT(signIn("127.0.0.1", 3), StartsWith("HTTP/1.1 429"));
    EXPECT_THAT(signIn("127.0.0.2", 4), StartsWith("HTTP/1.1 403")) << "another address";
}

TEST_F(ServerConnections, SlowClientsHoldOnlyTheirOwnConnectionsAndNotForLong) {
    Start({.threads = 4, .perAddress = 2, .head = 1s, .exchange = 1500ms, .pause = 1s});
    const std::string post = "POST /game/levels/ HTTP/1.1\r\nAuthorization: secret\r\nContent-Length: 100\r\n\r\n";
    const std::pair<std::string, std::string> scripts[] = {{"", std::string(kAskTime)}, {post, std::string(100, ' ')}};
    for (const auto& [atOnce, byteByByte] : scripts) {
        const auto start = Clock::now();
        std::vector<std::unique_ptr<Peer>> slow;
        for (int i = 0; i < 2; ++i) {
            slow.push_back(std::make_unique<Peer>(port, "127.0.0.1"));
            slow.back()->Send(atOnce);
        }
        std::jthread trickle([&](const std::stop_token& stop) {
            for (std::size_t sent = 0; sent < byteByByte.size() && !stop.stop_requested(); ++sent) {
                for (const auto& peer : slow) peer->Send(byteByByte.substr(sent, 1));
                std::this_thread::sleep_for(100ms);
            }
        });
        std::this_thread::sleep_for(200ms);

        EXPECT_THAT(Ask("127.0.0.1"), StartsWith("HTTP/1.1 503")) << "a third one from the same address";
        EXPECT_THAT(Ask("127.0.0.2"), StartsWith("HTTP/1.1 200")) << "another address";
        EXPECT_LT(Clock::now() - start, 900ms) << "nobody else waits";
        for (const auto& peer : slow) EXPECT_THAT(peer->Receive(3s), testing::Not(testing::EndsWith("<open>")));
        EXPECT_LT(Clock::now() - start, 3s) << "the slow ones are cut off";
    }
}

TEST_F(ServerConnections, AllConnectionsTogetherAreCapped) {
    Start({.threads = 8, .inAll = 3});
    std::vector<std::unique_ptr<Peer>> idle;
    for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5"}) idle.push_back(std::make_unique<Peer>(port, from));
    std::this_thread::sleep_for(200ms);
    EXPECT_THAT(Ask("127.0.0.6"), StartsWith("HTTP/1.1 503"));
    idle.pop_back();
    std::string answer;
    for (int tries = 0; tries < 20 && !answer.starts_with("HTTP/1.1 200"); ++tries) {
        std::this_thread::sleep_for(50ms);
        answer = Ask("127.0.0.6");
    }
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200")) << "a closed connection makes room";
}

TEST_F(ServerConnections, AKeptConnectionServesAFewRequestsAndIsClosedWhenIdle) {
    Start({.nextRequest = 300ms, .requestsPerConnection = 2});
    const auto answers = [](const std::string& received) {
        int count = 0;
        for (auto at = received.find("HTTP/1.1 200"); at != std::string::npos;
             at = received.find("HTTP/1.1 200", at + 1)) {
            ++count;
        }
        return count;
    };
    const Peer pipelined(port, "127.0.0.1");
    pipelined.Send(std::string(kAskTime) + "\r\n" + std::string(kAskTime) + "\r\n" + std::string(kAskTime) + "\r\n");
    EXPECT_EQ(answers(pipelined.Receive()), 2);

    const Peer idle(port, "127.0.0.1");
    idle.Send(std::string(kAskTime) + "\r\n");
    const auto start = Clock::now();
    const std::string received = idle.Receive();
    EXPECT_EQ(answers(received), 1);
    EXPECT_THAT(received, testing::Not(testing::EndsWith("<open>")));
    EXPECT_LT(Clock::now() - start, 2s);
}

}  // namespace
}  // namespace Vantor
