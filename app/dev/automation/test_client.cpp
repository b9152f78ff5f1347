/*
 * Opens a loopback connection without blocking and, on each update, reads it until nothing is
 * left, throwing the bytes away. `socketConnection_` is 0 or more while the connection is open or
 * being made, and -1 once it has ended; only the start of the component opens one.
 */
#include "app/dev/automation/test_client.h"

#include <cerrno>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Vantor {

void TCPTestClient::ConnectToTcpServer() {
    socketConnection_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketConnection_ < 0) return;
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(kPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socketConnection_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
    // Usual for a non-blocking connect; a later recv shows how it went.
    if (errno == EINPROGRESS) {
        connecting_ = true;
    } else {
        Disconnect();
    }
}

void TCPTestClient::ListenForData() {
    if (!Connected()) return;
    char buffer[kBufferSize];
    for (;;) {
        const ssize_t count = recv(socketConnection_, buffer, sizeof buffer, 0);
        if (count > 0) {
            // Data proves the connection, so ENOTCONN counts as an end from now on.
            connecting_ = false;
            continue;
        }
        // Still connecting, or nothing new: try again next frame. A close or a refusal ends the client.
        if (count < 0 && (errno == EAGAIN || errno == EINTR || (connecting_ && errno == ENOTCONN))) return;
        return Disconnect();
    }
}

void TCPTestClient::Disconnect() {
    if (socketConnection_ >= 0) close(socketConnection_);
    // Keeps a second call, such as the destructor's, from closing a descriptor twice.
    socketConnection_ = -1;
    connecting_ = false;
}

}  // namespace Vantor
