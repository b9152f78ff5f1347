#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Vantor {

/// What the tests that run the server in their own process give it as its token.
inline const std::string kAutomationToken = "0123456789abcdef0123456789abcdef";

/// A plain socket to the automation server.
class AutomationClient {
public:
    /// `pump` runs a server that lives in this process; without one, it waits for another process. Shows the token
    /// first, unless it is empty.
    AutomationClient(int port, const std::string& token, std::function<void()> pump = {}) : pump_(std::move(pump)) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("The automation server does not listen");
        }
        if (token.empty()) return;
        if (const std::string reply = Ask("token@" + token); reply != "Token accepted") {
            throw std::runtime_error("The automation server refused the token: " + reply);
        }
    }
    AutomationClient(const AutomationClient&) = delete;
    ~AutomationClient() { close(socket_); }

    void Send(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Everything up to that ending, which is left out.
    std::string Read(std::string_view ending = "\r\n") const {
        std::string reply;
        for (int silences = 0; !reply.ends_with(ending);) {
            if (pump_) pump_();
            if (pollfd ready{socket_, POLLIN}; poll(&ready, 1, 10) <= 0) {
                if (++silences > 18'000) throw std::runtime_error("No whole reply, only: " + reply);
                continue;
            }
            char buffer[1 << 16];
            const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
            if (count <= 0) throw std::runtime_error("The connection has closed");
            reply.append(buffer, count);
        }
        return reply.substr(0, reply.size() - ending.size());
    }

    /// What has come so far, without waiting.
    std::string Arrived() const {
        std::string text;
        char buffer[1 << 16];
        for (pollfd ready{socket_, POLLIN}; poll(&ready, 1, 0) > 0;) {
            const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            text.append(buffer, count);
        }
        return text;
    }

    /// Whether the server has closed its end, without waiting.
    bool Closed() const {
        char byte = 0;
        return recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }

    std::string Ask(const std::string& command) const {
        Send(command + "\r\n");
        return Read();
    }

    /// What a console command prints.
    std::string Console(const std::string& line) const {
        const std::string reply = Ask("consoleCommand@" + line);
        const std::string head = "Terminal command \"" + line + "\" executed";
        if (reply == head) return {};
        if (!reply.starts_with(head + " {") || !reply.ends_with('}')) throw std::runtime_error("Odd reply: " + reply);
        return reply.substr(head.size() + 2, reply.size() - head.size() - 3);
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::function<void()> pump_;
};

}  // namespace Vantor
