#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "app/dev/automation/packet.h"

namespace Vantor {

/// The sockets through which outside tests talk to the game. It listens on the loopback address only, has no thread
/// and never waits.
class AutomationServer {
public:
    static constexpr int kDefaultPort = 1337;
    /// Gives the whole reply to a command.
    using Handler = std::function<std::string(const std::string& command)>;

    /// Port 0 takes any free one. Throws when it cannot listen.
    AutomationServer(int port, Handler handler);

    int Port() const { return port_; }
    /// Once a frame: accepts, takes one read from each client as one command, and writes on.
    void Poll();
    /// As ASCII, to the newest connection. It is dropped when that one has gone.
    void SendMessage(std::string_view text);

private:
    class Socket {
    public:
        explicit Socket(int descriptor) : descriptor_(descriptor) {}
        Socket(const Socket&) = delete;
        Socket& operator=(const Socket&) = delete;
        ~Socket();

        int Descriptor() const { return descriptor_; }

    private:
        int descriptor_;
    };

    struct Client {
        explicit Client(int descriptor) : socket(descriptor) {}

        Socket socket;
        PacketFramer packets;
        std::string unsent;
        bool finished = false;  // it says no more, and goes once its replies are out
    };

    void Accept();
    void Receive(Client& client);
    static void Flush(Client& client);

    Handler handler_;
    Socket listener_;
    int port_ = 0;
    std::list<Client> clients_;
    Client* newest_ = nullptr;
};

}  // namespace Vantor
