/*
 * Cuts the byte stream of a connection into packets and the bytes of one packet into fields. The
 * framer keeps what has arrived until a whole packet is there and hands on its payload without the
 * length; a `Packet` reads front to back, each read dropping its bytes from the view.
 */
#include "app/dev/automation/packet.h"

#include <stdexcept>

namespace Vantor {
namespace {

constexpr std::size_t kIntWidth = 4;

}  // namespace

std::int32_t Packet::ReadInt() {
    if (unread_.size() < kIntWidth) throw std::out_of_range("Could not read value of type 'int'!");
    std::uint32_t value = 0;
    // The lowest byte comes first, whatever the host's order: 01 02 00 00 gives 1 + 2 * 256 = 513.
    for (std::size_t i = 0; i < kIntWidth; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(unread_[i])} << (8 * i);
    unread_.remove_prefix(kIntWidth);
    return static_cast<std::int32_t>(value);
}

std::string Packet::ReadString() {
    const int count = unread_.size() < kIntWidth ? -1 : ReadInt();
    if (count < 0 || count > std::ssize(unread_)) throw std::out_of_range("Could not read value of type 'string'!");
    std::string text(unread_.substr(0, count));
    unread_.remove_prefix(count);
    return text;
}

std::vector<std::string> PacketFramer::HandleData(std::string_view bytes) {
    std::vector<std::string> packets;
    receivedData_ += bytes;
    while (receivedData_.size() >= kIntWidth) {
        const int length = Packet(receivedData_).ReadInt();
        if (length < 1 || length > kMaxLength) {
            // Emptying the buffer also ends the loop; packets already cut out are still returned.
            receivedData_.clear();
        } else if (receivedData_.size() >= kIntWidth + length) {
            packets.push_back(receivedData_.substr(kIntWidth, length));
            receivedData_.erase(0, kIntWidth + length);
        } else {
            break;
        }
    }
    return packets;
}

}  // namespace Vantor
