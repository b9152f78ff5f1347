#pragma once

#include <string_view>

namespace Fuzz {

/// The first byte is the size of the pieces in which the rest arrives, each in one read, at the automation server of a
/// game that runs on the headless platform, from a client that has shown the token; 64 pieces at most. A piece of line
/// ends alone waits a second, 8 times at most. Where a reply says that something is, the game is tapped there. A
/// command that gets no reply, a logged error, a missing text or sprite, and coins, lives or boosters below 0 throw.
void AnswerPackets(std::string_view input);

}  // namespace Fuzz
