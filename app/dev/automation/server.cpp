/*
 * Runs a command server that does all its work inside Poll, on sockets that never block. One pass
 * takes in connections, reads each unfinished client once, cuts off strangers whose time is up,
 * sends what is queued and lastly removes finished clients with nothing left to send. Replies are
 * not sent where they arise but queued in a client's `unsent`, which Flush drains. `clients_` owns
 * the connections, while `newest_` and the waiting room hold plain pointers into it, so both must
 * let go of a client before it is erased.
 */
#include "app/dev/automation/server.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "shared/log.h"

namespace Vantor {
namespace {

constexpr std::size_t kMaxClients = 10'000;
constexpr std::size_t kReadSize = 4096;
// A client that asks and never reads is cut off here.
constexpr std::size_t kMaxUnsent = 64 << 20;

// Must be asked straight after the failed call, since a later one may overwrite errno.
bool MayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

// One "?" for each character of UTF-8 beyond ASCII.
void AppendAscii(std::string& to, std::string_view text) {
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) to += byte;
        // Bytes from 0x80 to 0xbf continue a character and add nothing: "é" is c3 a9 and gives a
        // single "?".
        if (code >= 0xc0) to += '?';
    }
}

// The only packet is a client's greeting, which asks for nothing.
void Dispatch(Packet packet) try {
    if (packet.ReadInt() != static_cast<int>(ClientPackets::welcomeReceived)) return;
    // The values are dropped. Reading them only checks that they are there: a short packet throws,
    // and ends as a warning in the log instead of leaving Poll.
    packet.ReadInt();
    packet.ReadString();
} catch (const std::out_of_range& error) {
    Jastrel::Shared::Log::Warning(error.what());
}

}  // namespace

AutomationServer::Socket::~Socket() {
    if (descriptor_ >= 0) close(descriptor_);
}

AutomationServer::AutomationServer(int port, std::string token, Handler handler,
                                   std::chrono::steady_clock::duration proofTime)
    : token_(std::move(token)),
      proofTime_(proofTime),
      handler_(std::move(handler)),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // `listener_` is already constructed here, so a throw from this body still closes the socket.
    if (token_.empty()) throw std::invalid_argument("The automation server needs a token");
    const int listener = listener_.Descriptor();
    const int on = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The chain stops at the first failure, so errno belongs to that call. getsockname comes last
    // and writes back the bound address, which turns port 0 into the real port.
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listener, anyAddress, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, anyAddress, &size) != 0) {
        // Kept before fmt::format runs, which might change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), fmt::format("port {}", port));
    }
    port_ = ntohs(address.sin_port);
}

void AutomationServer::Poll() {
    Accept();
    const auto now = std::chrono::steady_clock::now();
    for (Client& client : clients_) {
        // Reading comes before the deadline check, so a token that already waits in the socket
        // still counts after a long frame.
        if (!client.finished) Receive(client);
        if (client.stranger && now >= client.deadline) CutOff(client);
    }
    // Only after all have been read, so that a reply goes out in the same pass whichever client's
    // command caused it.
    for (Client& client : clients_) Flush(client);
    const auto gone = [](const Client& client) { return client.finished && client.unsent.empty(); };
    // Must come before the erase, or SendMessage would write through a dangling pointer. No older
    // client takes over: messages are dropped until another one shows the token.
    if (newest_ != nullptr && gone(*newest_)) newest_ = nullptr;
    clients_.remove_if(gone);
}

void AutomationServer::SendMessage(std::string_view text) {
    if (newest_ != nullptr) AppendAscii(newest_->unsent, text);
}

// A stranger makes room for a newer one, the oldest first. No more are taken in one go than there is room for, so
// each one accepted now is read at least once before it can be made to go.
void AutomationServer::Accept() {
    for (std::size_t taken = 0; taken < kMaxStrangers && clients_.size() < kMaxClients; ++taken) {
        const int descriptor = accept4(listener_.Descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) return;
        if (strangers_.Size() == kMaxStrangers) CutOff(*strangers_.Oldest());
        // A std::list never moves its elements, so the pointers kept in `strangers_` and `newest_`
        // hold while others come and go.
        Client& client = clients_.emplace_back(descriptor, std::chrono::steady_clock::now() + proofTime_);
        client.stranger = strangers_.Enter(&client);
    }
}

void AutomationServer::Finish(Client& client) {
    // Leaves `unsent` alone, so that a refusal still reaches the client before its socket closes.
    client.finished = true;
    strangers_.Leave(client.stranger);
}

void AutomationServer::CutOff(Client& client) {
    client.unsent.clear();
    Finish(client);
}

void AutomationServer::Receive(Client& client) {
    char buffer[kReadSize];
    const ssize_t count = recv(client.socket.Descriptor(), buffer, sizeof buffer, 0);
    if (count <= 0) {
        // 0 means that the other side has closed. With nothing to read yet, the client simply
        // stays.
        if (count == 0 || !MayTryAgain()) Finish(client);
        return;
    }
    std::string command(buffer, count);
    if (!client.trusted) {
        std::erase_if(command, [](char byte) { return byte == '\r' || byte == '\n'; });
        return Admit(client, command);
    }
    // The framer needs the raw bytes, because CR and LF may be part of a length or a payload. They
    // are removed only afterwards, for the text command.
    for (const std::string& packet : client.packets.HandleData(command)) Dispatch(Packet(packet));
    std::erase_if(command, [](char byte) { return byte == '\r' || byte == '\n'; });
    SendMessage(handler_(command));
}

void AutomationServer::Admit(Client& client, std::string_view command) {
    constexpr std::string_view kCommand = "token@";
    // Without the prefix `shown` is empty. The constructor rejects an empty token, so the lengths
    // then differ and the client is refused.
    const std::string_view shown = command.starts_with(kCommand) ? command.substr(kCommand.size()) : "";
    // Every byte is compared whatever the first difference, so that the time of a refusal tells nothing.
    unsigned char difference = shown.size() == token_.size() ? 0 : 1;
    for (std::size_t at = 0; at < shown.size() && at < token_.size(); ++at) {
        difference |= static_cast<unsigned char>(shown[at] ^ token_[at]);
    }
    if (difference != 0) {
        client.unsent = "Send token@TOKEN first, with the token from automation.token in the game's data folder\r\n";
        Finish(client);
        return;
    }
    client.trusted = true;
    strangers_.Leave(client.stranger);
    client.unsent = "Token accepted\r\n";
    newest_ = &client;
}

void AutomationServer::Flush(Client& client) {
    if (client.unsent.empty()) return;
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default end
    // the process.
    const ssize_t count = send(client.socket.Descriptor(), client.unsent.data(), client.unsent.size(), MSG_NOSIGNAL);
    const bool broken = count < 0 && !MayTryAgain();
    // send may take only a part; the rest waits for the next Poll.
    if (count > 0) client.unsent.erase(0, count);
    if (broken || client.unsent.size() > kMaxUnsent) CutOff(client);
}

}  // namespace Vantor
