#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "app/dev/automation/packet.h"
#include "shared/waiting_room.h"

namespace Vantor {

/// The sockets through which outside tests talk to the game. It listens on the loopback address only, has no thread
/// and never waits. Any account of the machine reaches the loopback address, so a client proves first that it may read
/// the player's files: its first command is `token@TOKEN`, with the token that the game wrote into its data folder.
/// A client that does not is answered once and cut off, and never hears what the others are told. One that shows
/// nothing is cut off after `proofTime`, and only a few such clients are held at once: the oldest makes room.
class AutomationServer {
public:
    static constexpr int kDefaultPort = 1337;
    static constexpr std::chrono::milliseconds kProofTime{3000};
    static constexpr std::size_t kMaxStrangers = 32;
    /// Gives the whole reply to a command.
    using Handler = std::function<std::string(const std::string& command)>;

    /// Port 0 takes any free one. Throws when it cannot listen, or when the token is empty.
    AutomationServer(int port, std::string token, Handler handler,
                     std::chrono::steady_clock::duration proofTime = kProofTime);

    int Port() const { return port_; }
    /// Once a frame: accepts, takes one read from each client as one command, and writes on.
    void Poll();
    /// As ASCII, to the newest connection that has shown the token. It is dropped when that one has gone.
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

    struct Client;
    using Strangers = Jastrel::Shared::WaitingRoom<Client*>;

    struct Client {
        Client(int descriptor, std::chrono::steady_clock::time_point deadline)
            : socket(descriptor), deadline(deadline) {}

        Socket socket;
        std::chrono::steady_clock::time_point deadline;  // to show the token by
        PacketFramer packets;
        std::string unsent;
        std::optional<Strangers::Place> stranger;  // until it has shown the token, or is finished
        bool trusted = false;                      // it has shown the token
        bool finished = false;                     // it says no more, and goes once its replies are out
    };

    void Accept();
    void Receive(Client& client);
    void Admit(Client& client, std::string_view command);
    void Flush(Client& client);
    // It goes once its replies are out.
    void Finish(Client& client);
    void CutOff(Client& client);

    std::string token_;
    std::chrono::steady_clock::duration proofTime_;
    Handler handler_;
    Socket listener_;
    int port_ = 0;
    std::list<Client> clients_;
    Strangers strangers_;
    Client* newest_ = nullptr;
};

}  // namespace Vantor
