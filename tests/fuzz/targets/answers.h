#pragma once

#include <string_view>

// Answers that the game reads from the services around it: the league server, the local store, the social graph and
// the board storage. Each is read by the game's own reader, and what is accepted is used as the game uses it.
namespace Fuzz {

/// The body of an answer of the league server, read as each of them: a season, a bucket's players, a profile, and the
/// messages of a channel.
void ReadLeagueAnswer(std::string_view input);

/// Text that starts with '{' is the store's price list or a receipt; anything else is the preferences file in which
/// the store keeps what was paid and not yet finished, as the game opens it at its start.
void ReadStoreAnswer(std::string_view input);

/// The body of an answer of the social graph, read as each of them: the player, and a page of friends or of requests.
void ReadGraphAnswer(std::string_view input);

/// The board storage's answer to a load, which the editor opens, saves, and must open again unchanged.
void ReadBoardAnswer(std::string_view input);

}  // namespace Fuzz
