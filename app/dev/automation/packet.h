#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

enum class ClientPackets { welcomeReceived = 1 };

/// Reads a packet's little-endian fields. A read beyond its end throws `std::out_of_range`.
class Packet {
public:
    explicit Packet(std::string_view bytes) : unread_(bytes) {}

    std::int32_t ReadInt();
    /// A count, and then that many bytes.
    std::string ReadString();

private:
    std::string_view unread_;
};

/// Cuts a connection's bytes into packets, each of which follows its length.
class PacketFramer {
public:
    /// A greater length drops what has been received. The first bytes of a text command read as one.
    static constexpr int kMaxLength = 1 << 20;

    /// The packets that these bytes complete, in order.
    std::vector<std::string> HandleData(std::string_view bytes);

private:
    std::string receivedData_;
};

}  // namespace Vantor
