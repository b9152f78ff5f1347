#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http_server.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using namespace Server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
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

    /// Whether the server has closed the connection, or answered it, which it does to a silent one only to end it.
    bool Gone() const {
        pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
        return poll(&watched, 1, 0) != 0;
    }

private:
    int socket_;
};

struct ServerConnections : testing::Test {
    void Start(const ConnectionLimits& limits, std::vector<std::string> proxies = {}) {
        const auto log = [this](const std::string& line) {
            const std::lock_guard lock(logMutex);
            logged.push_back(line);
        };
        server.emplace(BackendOptions{"secret", folder / "data", folder / "baked"},
                       ListenOptions{.log = log, .limits = limits, .proxies = std::move(proxies)});
        port = std::stoi(server->Address().substr(server->Address().rfind(':') + 1));
    }

    /// The line logged for the request with that id, once it is.
    std::string LineOf(const std::string& requestId) {
        for (int tries = 0; tries < 100; ++tries) {
            {
                const std::lock_guard lock(logMutex);
                for (const std::string& line : logged) {
                    if (line.ends_with(" " + requestId)) return line;
                }
            }
            std::this_thread::sleep_for(10ms);
        }
        return "";
    }

    std::string Ask(const char* from) const {
        const Peer peer(port, from);
        peer.Send(std::string(kAskTime) + "Connection: close\r\n\r\n");
        return peer.Receive();
    }

    /// The connections that the server counts open, this one asking included.
    int OpenConnections(const char* from = "127.0.0.250") const {
        const Peer scraper(port, from);
        scraper.Send("GET /metrics HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        const std::string metrics = scraper.Receive();
        const std::string_view name = "\ncarpool_http_connections_open ";
        const auto at = metrics.find(name);
        return at == std::string::npos ? 0 : std::atoi(metrics.c_str() + at + name.size());
    }

    Testing::TemporaryFolder folder;
    std::mutex logMutex;
    std::vector<std::string> logged;
    std::optional<HttpServer> server;
    int port = 0;
};

/// Asks `done` again until it holds or `within` has passed; false when it never held.
template <class Done>
bool WaitUntil(Done done, Clock::duration within = 10s) {
    for (const auto until = Clock::now() + within; !done();) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string HeaderOf(const std::string& answer, const std::string& name) {
    const auto at = answer.find("\r\n" + name + ": ");
    return at == std::string::npos
               ? ""
               : answer.substr(at + name.size() + 4, answer.find("\r\n", at + 2) - at - name.size() - 4);
}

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
    for (int guess = 0; guess < 10; ++guess) EXPECT_THAT(signIn("127.0.0.1", guess), StartsWith("HTTP/1.1 403"));
    EXPECT_THAT(signIn("127.0.0.1", 10), StartsWith("HTTP/1.1 429"));
    EXPECT_THAT(signIn("127.0.0.2", 11), StartsWith("HTTP/1.1 403")) << "another address";
}

TEST_F(ServerConnections, SlowClientsHoldOnlyTheirOwnConnectionsAndNotForLong) {
    Start({.threads = 4, .perAddress = 2, .head = 1s, .body = 1s});
    const std::string post =
        "POST /game/levels/ HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nContent-Length: 100\r\n\r\n";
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
        EXPECT_TRUE(WaitUntil([&] { return OpenConnections() > 2; }, 800ms)) << "the slow ones are taken";

        EXPECT_THAT(Ask("127.0.0.1"), StartsWith("HTTP/1.1 503")) << "a third one from the same address";
        EXPECT_THAT(Ask("127.0.0.2"), StartsWith("HTTP/1.1 200")) << "another address";
        EXPECT_LT(Clock::now() - start, 900ms) << "nobody else waits";
        for (const auto& peer : slow) EXPECT_THAT(peer->Receive(3s), testing::Not(testing::EndsWith("<open>")));
        EXPECT_LT(Clock::now() - start, 3s) << "the slow ones are cut off";
    }
}

// Once `attack` has said that it is in place and the server holds at least `held` of its connections, asks from an
// address of its own every `every` (for the time, unless `ask` says otherwise), and answers the slowest of the fastest
// 99 in a hundred; a request that gets no 200 ends the asking.
template <class Attack>
Clock::duration P99WhileUnderAttack(const ServerConnections& test, Attack attack, int held, int asks,
                                    std::chrono::milliseconds every, std::function<std::string()> ask = {}) {
    if (!ask) ask = [&test] { return test.Ask("127.0.0.9"); };
    std::atomic<bool> ready = false;
    std::jthread attacking(attack, std::ref(ready));
    EXPECT_TRUE(WaitUntil([&] { return ready && test.OpenConnections() > held; }, 30s)) << "the attack is in place";
    std::vector<Clock::duration> waits;
    for (int asked = 0; asked < asks; ++asked) {
        const auto start = Clock::now();
        const std::string answer = ask();
        waits.push_back(Clock::now() - start);
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 200")) << "ask " << asked << ": " << answer;
        if (!answer.starts_with("HTTP/1.1 200")) break;
        std::this_thread::sleep_for(every);
    }
    std::sort(waits.begin(), waits.end());
    const auto p99 = waits[std::min(waits.size() - 1, waits.size() * 99 / 100)];
    std::printf("p99 of %zu requests: %.1f ms\n", waits.size(), std::chrono::duration<double, std::milli>(p99).count());
    return p99;
}

// Far above the figure on an idle machine, which is a few milliseconds, and far below a request that waits for a
// thread or is refused.
constexpr auto kNormalP99 = 1s;

TEST_F(ServerConnections, SlowBodiesFromManyAddressesKeepNobodyElseWaiting) {
    Start({});
    const std::string post =
        "POST /game/levels/ HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nContent-Length: 100\r\n\r\n";
    std::vector<std::unique_ptr<Peer>> slow;
    for (int address = 1; address <= 5; ++address) {
        for (int i = 0; i < 16; ++i) {
            slow.push_back(std::make_unique<Peer>(port, fmt::format("127.0.1.{}", address).c_str()));
            slow.back()->Send(post);
        }
    }
    const auto trickle = [&](const std::stop_token& stop, std::atomic<bool>& ready) {
        while (!stop.stop_requested()) {
            for (const auto& peer : slow) peer->Send(" ");
            ready = true;
            for (int i = 0; i < 40 && !stop.stop_requested(); ++i) std::this_thread::sleep_for(100ms);
        }
    };
    EXPECT_LT(P99WhileUnderAttack(*this, trickle, static_cast<int>(slow.size()), 60, 100ms), kNormalP99);
}

// Clients of the game carry the secret, so any of them may announce large bodies and send them a byte at a time.
TEST_F(ServerConnections, TricklingUploadsFromManyAddressesKeepEverySaveGoing) {
    Start({});
    const std::string announce =
        "PUT /profiles/x/data HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nContent-Length: 8388608\r\n\r\n{";
    const auto trickle = [&](const std::stop_token& stop, std::atomic<bool>& ready) {
        std::vector<std::unique_ptr<Peer>> peers;
        const auto connect = [&](int i) {
            auto peer = std::make_unique<Peer>(port, fmt::format("127.0.0.{}", 2 + i % 4).c_str());
            peer->Send(announce);
            return peer;
        };
        for (int i = 0; i < 64; ++i) peers.push_back(connect(i));
        ready = true;
        while (!stop.stop_requested()) {
            for (int i = 0; i < 50 && !stop.stop_requested(); ++i) std::this_thread::sleep_for(100ms);
            // Those that the server cut off come again at once, as an attacker's would.
            for (std::size_t i = 0; i < peers.size(); ++i) {
                if (!peers[i]->Receive(1ms).ends_with("<open>")) peers[i] = connect(static_cast<int>(i));
                peers[i]->Send(" ");
            }
        }
    };
    const std::string token(64, '7');
    const auto exchange = [&](const std::string& method, const std::string& path, const std::string& body) {
        const Peer peer(port, "127.0.0.9");
        peer.Send(
            fmt::format("{} {} HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nX-Device-Token: {}\r\n"
                        "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                        method, path, token, body.size(), body));
        return peer.Receive();
    };
    const std::string session = exchange("POST", "/profiles/session", "{}");
    const std::string player = session.substr(session.find("\"playerId\":\"") + 12, 32);
    const std::string save = fmt::format(R"({{"revision": 0, "data": "{}"}})", std::string(20'000, 's'));
    const auto saveOnce = [&] { return exchange("PUT", "/profiles/" + player + "/data", save); };
    EXPECT_LT(P99WhileUnderAttack(*this, trickle, 32, 60, 100ms, saveOnce), kNormalP99);
}

TEST_F(ServerConnections, AFloodFromOneAddressKeepsNobodyElseWaiting) {
    Start({});
    constexpr int kFlood = 1500;
    const auto flood = [&](const std::stop_token& stop, std::atomic<bool>& ready) {
        std::vector<std::unique_ptr<Peer>> peers;
        for (int i = 0; i < kFlood && !stop.stop_requested(); ++i) {
            peers.push_back(std::make_unique<Peer>(port, "127.0.2.1"));
            peers.back()->Send("GET /game/time HTTP/1.1\r\nHost: x\r\n");
        }
        while (!stop.stop_requested()) {
            for (const auto& peer : peers) peer->Send("X-Flood: aaaaaaaa\r\n");
            ready = true;
            std::this_thread::sleep_for(10ms);
        }
    };
    // The address's own limit holds the rest off.
    EXPECT_LT(P99WhileUnderAttack(*this, flood, ConnectionLimits{}.perAddress, 60, 50ms), kNormalP99);
}

// What a head announces holds no room until it arrives; what has arrived is capped in all and for each address.
TEST_F(ServerConnections, BodiesAreCountedAsTheyArriveInAllAndForEachAddress) {
    Start({.bodyBytes = 300, .bodyBytesPerAddress = 150});
    const auto send = [&](const char* from, std::size_t announced, std::size_t sent) {
        auto peer = std::make_unique<Peer>(port, from);
        peer->Send(
            fmt::format("POST /game/levels/ HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nContent-Length: {}\r\n"
                        "Connection: close\r\n\r\n{}",
                        announced, std::string(sent, ' ')));
        return peer;
    };
    // Until the server has read what the holders sent, a body still fits, and is answered as any other.
    const auto answeredAtLast = [&](const char* from, const char* status) {
        return WaitUntil([&] { return send(from, 100, 100)->Receive().starts_with(status); });
    };
    const auto announcing = send("127.0.0.1", 8 << 20, 0);
    const auto holding = send("127.0.0.2", 150, 120);
    EXPECT_TRUE(answeredAtLast("127.0.0.2", "HTTP/1.1 503")) << "past its address's room";
    EXPECT_THAT(send("127.0.0.3", 100, 100)->Receive(), StartsWith("HTTP/1.1 403")) << "served: no device";
    auto alsoHolding = send("127.0.0.3", 150, 120);
    EXPECT_TRUE(answeredAtLast("127.0.0.4", "HTTP/1.1 503")) << "past the room of all";
    EXPECT_THAT(Ask("127.0.0.4"), StartsWith("HTTP/1.1 200")) << "a request without a body";
    EXPECT_THAT(announcing->Receive(100ms), testing::EndsWith("<open>")) << "an announcement alone is no refusal";

    alsoHolding.reset();
    holding->Send(std::string(30, ' '));
    EXPECT_THAT(holding->Receive(), StartsWith("HTTP/1.1 403")) << "served: no device";
    EXPECT_TRUE(answeredAtLast("127.0.0.4", "HTTP/1.1 403")) << "in the room of an answered one";
}

TEST_F(ServerConnections, ABodySlowerThanTheFloorIsCutOff) {
    Start({.bodyGrace = 300ms});
    const Peer slow(port, "127.0.0.1");
    slow.Send("POST /game/levels/ HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nContent-Length: 100\r\n\r\n");
    const auto start = Clock::now();
    std::jthread trickle([&](const std::stop_token& stop) {
        for (int sent = 0; sent < 100 && !stop.stop_requested(); ++sent) {
            slow.Send(" ");
            std::this_thread::sleep_for(100ms);
        }
    });
    EXPECT_EQ(slow.Receive(3s), "") << "closed without an answer";
    EXPECT_LT(Clock::now() - start, 2s) << "long before the body's whole time";
}

// When every connection is taken, one that has not sent a whole request gives way to the newest, the oldest first; one
// whose request has come is never cut off for another.
TEST_F(ServerConnections, AllConnectionsTogetherAreCappedAndTheOldestSilentOneGivesWay) {
    Start({.threads = 8, .inAll = 3});
    const std::string head =
        "POST /game/levels/ HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nContent-Length: 10\r\nConnection: "
        "close\r\n\r\n";
    std::vector<std::unique_ptr<Peer>> peers;
    for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        peers.push_back(std::make_unique<Peer>(port, from));
        if (peers.size() == 1) peers.back()->Send("GET /game/ti");  // a head begun, not whole
    }
    std::this_thread::sleep_for(100ms);  // until the server has taken them
    EXPECT_THAT(Ask("127.0.0.6"), StartsWith("HTTP/1.1 200")) << "room is made";
    EXPECT_TRUE(peers[0]->Gone()) << "the oldest gave way";
    EXPECT_FALSE(peers[1]->Gone());
    peers.push_back(std::make_unique<Peer>(port, "127.0.0.3"));
    std::this_thread::sleep_for(100ms);
    EXPECT_THAT(Ask("127.0.0.6"), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(peers[1]->Gone()) << "and then the next";
    EXPECT_FALSE(peers[3]->Gone()) << "the newest stays";

    peers.clear();
    std::this_thread::sleep_for(100ms);  // until the server has seen them go
    for (int i = 0; i < 3; ++i) {
        peers.push_back(std::make_unique<Peer>(port, "127.0.0.7"));
        peers.back()->Send(head);
    }
    std::this_thread::sleep_for(100ms);  // until their heads are read
    EXPECT_THAT(Ask("127.0.0.6"), StartsWith("HTTP/1.1 503")) << "each holds a request";
    for (const auto& peer : peers) {
        peer->Send("{\"ids\":\"\"}");
        const std::string answer = peer->Receive();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 403")) << "none was cut off";
    }
}

// Without a balancer in front, 64 addresses open as many connections as they may, and send nothing or a byte of their
// heads a second, coming again as soon as they are cut off: a client that sends its request at once is served.
TEST_F(ServerConnections, SilentAndTricklingHeadsFromManyAddressesTakeNoConnectionThatARequestNeeds) {
    // Both ends of every connection are this process's.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    ASSERT_GT(files.rlim_cur, 2 * 1024 + 100);
    Start({.inAll = 1024, .head = 3s});
    for (const bool trickles : {false, true}) {
        const auto attack = [&](const std::stop_token& stop, std::atomic<bool>& ready) {
            std::vector<std::unique_ptr<Peer>> peers;
            const auto connect = [&](std::size_t i) {
                return std::make_unique<Peer>(port,
                                              fmt::format("127.0.{}.{}", 3 + i / 16 / 32, 1 + i / 16 % 32).c_str());
            };
            for (std::size_t i = 0; i < 64 * 16; ++i) peers.push_back(connect(i));
            for (int second = 0; !stop.stop_requested(); ++second) {
                for (std::size_t i = 0; i < peers.size(); ++i) {
                    if (peers[i]->Gone()) peers[i] = connect(i);
                    if (trickles) peers[i]->Send(kAskTime.substr(second % kAskTime.size(), 1));
                }
                ready = true;
                for (int i = 0; i < 10 && !stop.stop_requested(); ++i) std::this_thread::sleep_for(100ms);
            }
        };
        EXPECT_LT(P99WhileUnderAttack(*this, attack, 1000, 100, 20ms), kNormalP99)
            << (trickles ? "trickling" : "silent");
    }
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

// As libcurl asks before it sends a large body.
TEST_F(ServerConnections, AClientThatAsksToContinueIsToldToBeforeItSendsItsBody) {
    Start({});
    const Peer peer(port, "127.0.0.1");
    peer.Send(
        "PUT /profiles/x/data HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nContent-Length: 2\r\n"
        "Expect: 100-continue\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(peer.Receive(1s), "HTTP/1.1 100 Continue\r\n\r\n<open>");
    peer.Send("{}");
    EXPECT_THAT(peer.Receive(), StartsWith("HTTP/1.1 403")) << "no device";
}

TEST_F(ServerConnections, LogsEachRequestWithTheClientThatANamedProxySpeaksFor) {
    Start({}, {"127.0.0.1"});
    const struct {
        const char* from;
        const char* forwardedFor;
        const char* requestId;
        const char* client;
        bool keepsId;
    } cases[] = {
        {"127.0.0.1", "203.0.113.9", "a1b2-c3", "203.0.113.9", true},
        {"127.0.0.1", "198.51.100.1, 203.0.113.9", "d4e5", "203.0.113.9", true},  // the first hop is the client's word
        {"127.0.0.1", "no address", "f6", "127.0.0.1", true},
        {"127.0.0.1", "203.0.113.9", "a b;c", "203.0.113.9", false},
        {"127.0.0.2", "203.0.113.9", "a1b2-c3", "127.0.0.2", false},  // not a proxy
    };
    for (const auto& c : cases) {
        const Peer peer(port, c.from);
        peer.Send(fmt::format("{}X-Forwarded-For: {}\r\nX-Request-Id: {}\r\nConnection: close\r\n\r\n", kAskTime,
                              c.forwardedFor, c.requestId));
        const std::string answer = peer.Receive();
        ASSERT_THAT(answer, StartsWith("HTTP/1.1 200")) << c.forwardedFor;
        const std::string id = HeaderOf(answer, "X-Request-Id");
        EXPECT_EQ(id == c.requestId, c.keepsId) << id;
        EXPECT_THAT(
            LineOf(id),
            testing::MatchesRegex(fmt::format(
                R"([0-9]{{4}}-[0-9]{{2}}-[0-9]{{2}}T[0-9:]{{8}}\.[0-9]{{3}}Z {} GET /game/time 200 [0-9]+ [0-9.]+ms [0-9a-z-]+)",
                c.client)))
            << c.forwardedFor;
    }
}

TEST_F(ServerConnections, MetricsCountRequestsByRouteAndRefusalsByCause) {
    Start({.perAddress = 1});
    const Peer idle(port, "127.0.0.5");
    ASSERT_TRUE(WaitUntil([&] { return OpenConnections() > 1; }));
    EXPECT_THAT(Ask("127.0.0.5"), StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(Ask("127.0.0.1"), StartsWith("HTTP/1.1 200"));
    const Peer missing(port, "127.0.0.1");
    missing.Send("GET /nowhere HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(missing.Receive(), StartsWith("HTTP/1.1 404"));

    const Peer scraper(port, "127.0.0.1");
    scraper.Send("GET /metrics HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const std::string metrics = scraper.Receive();
    ASSERT_THAT(metrics, StartsWith("HTTP/1.1 200"));
    for (const char* line : {
             "# TYPE carpool_http_requests_total counter",
             R"(carpool_http_requests_total{method="GET",route="/game/time",status="200"} 1)",
             R"(carpool_http_requests_total{method="GET",route="-",status="404"} 1)",
             R"(carpool_http_request_duration_seconds_count{method="GET",route="/game/time"} 1)",
             R"(carpool_http_refusals_total{cause="per_address"} 1)",
             "carpool_database_connections_busy 0",
         }) {
        EXPECT_THAT(metrics, HasSubstr(line));
    }
    EXPECT_THAT(metrics, testing::ContainsRegex("carpool_http_connections_open [23]\n")) << "the idle one and this";
}

// A stop closes a kept connection that waits idle at once, however long its wait (as a scraper's does), and lets one
// whose request has begun finish it: its answer ends the connection.
TEST_F(ServerConnections, AServerThatStopsClosesIdleConnectionsAtOnceAndFinishesTheRequestsInFlight) {
    Start({.nextRequest = 30s});
    const Peer kept(port, "127.0.0.1");
    kept.Send(std::string(kAskTime) + "\r\n");
    ASSERT_THAT(kept.Receive(200ms), StartsWith("HTTP/1.1 200"));
    const Peer posting(port, "127.0.0.2");
    posting.Send("POST /game/levels/ HTTP/1.1\r\nHost: x\r\nAuthorization: secret\r\nContent-Length: 9\r\n\r\n{");
    ASSERT_TRUE(WaitUntil([&] { return OpenConnections() > 2; }));
    const auto begun = Clock::now();
    std::jthread stopping([this] { server.reset(); });
    EXPECT_EQ(kept.Receive(), "") << "closed without an answer";
    EXPECT_LT(Clock::now() - begun, 1s) << "long before its wait ends";
    posting.Send("\"ids\":\"\"}");
    const std::string answer = posting.Receive();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 403")) << "answered: no device";
    EXPECT_THAT(answer, HasSubstr("Connection: close\r\n"));
    stopping.join();
    EXPECT_THAT(logged.back(), testing::MatchesRegex(".* stopped in [0-9]+ ms: answered 1 requests in flight, closed 1 "
                                                     "idle connections"));
}

// A balancer may send a request down a kept connection just as the server is told to stop: its connection is left for
// the balancer to close, and a request that comes down it is answered with the connection's end, where a close would
// have lost it.
TEST_F(ServerConnections, AServerThatStopsAnswersWhatComesDownABalancersIdleConnection) {
    Start({}, {"127.0.0.1"});
    const Peer kept(port, "127.0.0.1");
    kept.Send(std::string(kAskTime) + "\r\n");
    ASSERT_THAT(kept.Receive(200ms), StartsWith("HTTP/1.1 200"));
    std::jthread stopping([this] { server.reset(); });
    std::this_thread::sleep_for(200ms);
    kept.Send(std::string(kAskTime) + "\r\n");
    const std::string answer = kept.Receive();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, HasSubstr("Connection: close\r\n"));
    EXPECT_FALSE(answer.ends_with("<open>"));
}

// A line folded onto the next, a second Host or none, or a target that is no path: a proxy in front could read each
// otherwise than the server does.
TEST_F(ServerConnections, AHeadThatTheStandardRefusesGets400) {
    Start({});
    const std::string_view rest = "Authorization: secret\r\nConnection: close\r\n\r\n";
    const struct {
        std::string head;
        const char* answer;
    } cases[] = {
        {"GET /game/time HTTP/1.1\r\nHost: x\r\n", "HTTP/1.1 200"},
        {"GET /game/time HTTP/1.0\r\n", "HTTP/1.1 200"},
        {"GET /game/time HTTP/1.1\r\nHost: x\r\nX-Note: a\r\n b\r\n", "HTTP/1.1 400"},
        {"GET /game/time HTTP/1.1\r\nHost: x\r\nX-Note: a\r\n\tb\r\n", "HTTP/1.1 400"},
        {"GET /game/time HTTP/1.1\r\n Host: x\r\n", "HTTP/1.1 400"},
        {"GET /game/time HTTP/1.1\r\nHost: x\r\nHost: y\r\n", "HTTP/1.1 400"},
        {"GET /game/time HTTP/1.1\r\n", "HTTP/1.1 400"},
        {"GET game/time HTTP/1.1\r\nHost: x\r\n", "HTTP/1.1 400"},
    };
    for (const auto& c : cases) {
        const Peer peer(port, "127.0.0.1");
        peer.Send(c.head + std::string(rest));
        EXPECT_THAT(peer.Receive(), StartsWith(c.answer)) << c.head;
    }
}

// An alert watches the increase of a series, which sees nothing of the count that makes the series: each that an alert
// would watch is there at 0 before the first request, the errors and the requests of every route included.
TEST_F(ServerConnections, EverySeriesThatAnAlertWatchesIsThereAtZeroFromTheStart) {
    Start({});
    const Peer scraper(port, "127.0.0.1");
    scraper.Send("GET /metrics HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const std::string metrics = scraper.Receive();
    for (
        const char* line : {
            R"(carpool_http_request_errors_total{method="PUT",route="/profiles/{playerId}/data"} 0)",
            R"(carpool_http_request_errors_total{method="POST",route="/leagues/league/{leagueId}/players/{playerId}/addScore"} 0)",
            R"(carpool_http_request_errors_total{method="GET",route="-"} 0)",
            R"(carpool_http_request_errors_total{method="other",route="-"} 0)",
            R"(carpool_http_requests_total{method="POST",route="/profiles/session",status="200"} 0)",
            R"(carpool_http_request_duration_seconds_count{method="GET",route="/profiles/{playerId}/data"} 0)",
            R"(carpool_http_refusals_total{cause="per_address"} 0)",
            R"(carpool_http_refusals_total{cause="in_all"} 0)",
            R"(carpool_http_refusals_total{cause="body_bytes"} 0)",
            R"(carpool_http_refusals_total{cause="gave_way"} 0)",
            R"(carpool_http_refusals_total{cause="head_too_large"} 0)",
        }) {
        EXPECT_THAT(metrics, HasSubstr(line));
    }
}

}  // namespace
}  // namespace Vantor
