#pragma once

#include <filesystem>

#include "server/backend.h"

namespace Vantor::Server {

// docs/server.md describes each route.

/// A profile's name as a body gives it, which other players see in the leagues; refused with 400 when it breaks the
/// rule of every name that a player sets (shared/names.h).
std::string PlayerName(const JsonReader& json);

/// The profile that the request's device token is bound to, if the server knows the token.
std::optional<std::string> BoundProfile(const Call& call, Sql& db);

// The game names players by ids of its own (its analytics id, a friend network's id), which the server does not hand
// out. Such an id belongs to the profile that first wrote under it, and afterwards only that profile's devices may
// use it.
enum class PlayerIdUse { Read, Take };
/// The id that the route's first argument names, once the request's device may use it.
const std::string& OwnId(const Call& call, Sql& db, PlayerIdUse use);

// Secrets that a client may guess at (a friend network's password, the designers' key) are slowed down for each
// guesser: after its free failures, the next attempt must wait 2 s after the last failure, and each further failure
// doubles the wait, up to a quarter of an hour. A guesser's failures are forgotten after a day without another one.
/// The seconds that the guesser, such as "address/203.0.113.9", must still wait; it is locked until the call ends.
std::int64_t SecondsToWait(Sql& db, const std::string& guesser, std::int64_t freeFailures, std::int64_t now);
void CountFailure(Sql& db, const std::string& guesser, std::int64_t now);
void Forgive(Sql& db, const std::string& guesser);
/// Takes back one failure that was counted before its attempt was judged, once it turns out to be none.
void Uncount(Sql& db, const std::string& guesser);

// What anyone may do, such as making a profile, is allowed a number of times in each window from one address.
struct Allowance {
    std::int64_t most = 0;
    std::int64_t windowSeconds = 60;
};
/// The seconds until the next window opens when this one has had all that `key` ("profiles/address/203.0.113.9") is
/// allowed, or 0. Only reads, so that refusing costs no write.
std::int64_t SecondsUntilAllowed(Sql& db, const std::string& key, const Allowance& allowance, std::int64_t now);
/// Counts one more under `key`, and answers as above when this one was past the allowance.
std::int64_t CountAllowed(Sql& db, const std::string& key, const Allowance& allowance, std::int64_t now);

/// /profiles, and /leagues/session.
void AddProfileRoutes(Router& router, Database& database, Clock clock);

/// The rest of /leagues. Throws when the options make no sense.
void AddLeagueRoutes(Router& router, Database& database, const LeagueOptions& options, Clock clock);

/// /game: A/B tests, friends' levels, messages and the time.
void AddGameRoutes(Router& router, Database& database, Clock clock);

/// Puts a message on a channel, as though someone had posted it, and answers its id. The body must be a JSON object.
std::string QueueMessage(Sql& db, const std::string& channel, const std::string& type, const std::string& subchannel,
                         const std::string& body);

/// /game/push: the push client's tags, outcomes, permission answers and notifications.
void AddPushRoutes(Router& router, Database& database, Clock clock);

/// Queues a notification for the player with that analytics user id, which their game takes at its next start as the
/// one that opened it, and answers its id. `data` must be a JSON object of texts, such as {"window_daily_spin": ""}.
std::string QueueNotification(Sql& db, const std::string& player, const std::string& text, const std::string& data,
                              std::int64_t now);

/// /social: the friend network's accounts, tokens, friends, requests and pictures. A token lasts `tokenSeconds`.
void AddSocialRoutes(Router& router, Database& database, Clock clock, std::int64_t tokenSeconds,
                     const std::filesystem::path& pictures);

/// The friend network's account whose token the request carries, while it is valid.
std::optional<std::string> SocialAccount(const Call& call, Sql& db, std::int64_t now);

/// Makes the two players, named as they sign in, friends of each other, and says so. Throws when one is unknown.
std::string Befriend(Sql& db, const std::string& one, const std::string& other);

/// /features, from the JSON files of a folder. They are read for each request, so an edit takes effect at once.
void AddFeatureRoutes(Router& router, const std::filesystem::path& folder);

/// Changes a served file's bytes on their way out; given the file's path.
using FileFilter = std::function<std::string(const std::filesystem::path& file, std::string bytes)>;

/// Serves the files below `folder` at a route that ends in "**".
void AddFileRoute(Router& router, std::string route, const std::filesystem::path& folder, std::string extension = "",
                  std::string contentType = "application/octet-stream", FileFilter filter = {});

/// Serves a web page's files below `folder`, each as the type that its extension names.
void AddPageRoute(Router& router, std::string route, const std::filesystem::path& folder);

inline constexpr char kDesignerKeyHeader[] = "X-Designer-Key";

struct BoardRouteOptions {
    /// The storage tree whose boards.bin holds the baked boards.
    std::filesystem::path storage;
    /// Every save is answered "null" and nothing is stored.
    bool refuseSaves = false;
    /// The SHA-256 hash of the key that a save must carry in `X-Designer-Key`; no save is taken when it is empty.
    std::string designerKeyHash;
    /// Each save is written into the tree's boards.bin and versions.json too, for whoever else serves the tree.
    bool publish = false;
    /// For the waits of those who send wrong keys.
    Clock clock;
};

/// /content-data/boards: the level editor's boards, read from the saved ones and then the baked ones.
void AddBoardRoutes(Router& router, Database& database, BoardRouteOptions options);

/// The storage's boards.bin with the saved boards in place of the baked ones of their ids, and its versions.json with
/// a fingerprint that changes with them. Any other file, and both while nothing is saved, stay as they are.
std::string WithSavedBoards(Database& database, const std::filesystem::path& file, std::string bytes);

/// Writes the saved boards into each boards.bin of the storage tree, and a new fingerprint into the versions.json
/// beside each that changes; a folder that holds them already stays as it is. Servers that share the tree take turns.
void PublishSavedBoards(Database& database, const std::filesystem::path& storage);

}  // namespace Vantor::Server
