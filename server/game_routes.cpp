#include <algorithm>
#include <charconv>
#include <map>

#include <fmt/format.h>

#include "server/routes.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor::Server {
namespace {

constexpr std::int64_t kNoTest = -1;
// A friend list's worth: far more than anyone has, and little enough for one short query.
constexpr std::size_t kMaxPlayersAsked = 500;
// A pull hands over the oldest ones, and the next pull the rest.
constexpr int kMaxMessagesPulled = 100;
constexpr std::size_t kMaxMessagesAcknowledged = 100;
// The largest message that the game is sent, a compensation with every field and long texts, takes under 2 KB; any
// message takes at most this, its type and sub-channel included, and a channel holds at most this many, so that a
// pull answers at most this many bytes. A pull stops before a message that would take it past them, which the next
// one hands over.
constexpr std::int64_t kMaxMessageBytes = 16 << 10;
constexpr std::int64_t kMaxMessagesHeld = 100;
constexpr std::size_t kMaxPullBytes = 512 << 10;
// A message's body comes escaped in its request, which may take it to a few times its size.
constexpr std::size_t kMaxMessageRequestBytes = 4 * kMaxMessageBytes;

Reply GetTest(const Call& call, Sql& db) {
    const auto rows = db.Query("SELECT test FROM ab_tests WHERE player = ?", {OwnId(call, db, PlayerIdUse::Read)});
    return {.body = std::to_string(rows.empty() ? kNoTest : rows[0].Integer(0))};
}

Reply SetTest(const Call& call, Sql& db) {
    const std::int64_t test = call.Body().Root()["id"].AsInt();
    db.Execute("INSERT INTO ab_tests VALUES (?, ?) ON CONFLICT (player) DO UPDATE SET test = excluded.test",
               {OwnId(call, db, PlayerIdUse::Take), test});
    return {};
}

// Anyone's level may be read, by a device that the server knows.
Reply GetLevels(const Call& call, Sql& db) {
    if (!BoundProfile(call, db)) throw Refusal(403, "unknown device");
    const JsonDocument body = call.Body();
    const std::string& list = body.Root()["ids"].AsString();
    if (static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) >= kMaxPlayersAsked) {
        throw Refusal(400, fmt::format("more than {} players", kMaxPlayersAsked));
    }
    const std::vector<std::string> ids = Split(list, ',');
    std::vector<Sql::Value> parameters(ids.begin(), ids.end());
    std::string marks(2 * ids.size() - 1, ',');
    for (std::size_t i = 0; i < marks.size(); i += 2) marks[i] = '?';
    std::map<std::string, std::int64_t> levels;
    for (const auto& row :
         db.Query(fmt::format("SELECT player, level FROM levels WHERE player IN ({})", marks), parameters)) {
        levels[row.Text(0)] = row.Integer(1);
    }
    JsonWriter json;
    json.BeginArray();
    for (const std::string& id : ids) {
        const auto found = levels.find(id);
        if (found == levels.end()) continue;
        json.BeginObject().Key("Id").String(id).Key("Level").String(std::to_string(found->second)).EndObject();
        levels.erase(found);  // once, however often it was asked for
    }
    return {.body = json.EndArray().Text()};
}

// Every friend knows a player's friend network id, so it is the player's own only while their profile holds that
// sign-in, which takes the network's own token to link.
const std::string& OwnNetworkId(const Call& call, Sql& db) {
    const auto profile = BoundProfile(call, db);
    if (!profile) throw Refusal(403, "unknown device");
    const std::string& id = call.arguments.at(0);
    if (db.Query("SELECT 1 FROM sign_ins WHERE provider = 'Facebook' AND network_id = ? AND profile = ?",
                 {id, *profile})
            .empty()) {
        throw Refusal(403, "not this player's sign-in");
    }
    return id;
}

Reply SetLevel(const Call& call, Sql& db) {
    const std::int64_t level = call.Body().Root()["level"].AsInt();
    db.Execute("INSERT INTO levels VALUES (?, ?) ON CONFLICT (player) DO UPDATE SET level = excluded.level",
               {OwnNetworkId(call, db), level});
    return {};
}

// Messages that an older server took beyond the bound of their size are left unread, and count among those that
// their channel holds: their characters are counted in the database, which then hands over at most four bytes for each.
Reply PullMessages(const Call& call, Sql& db) {
    const auto rows = db.Query(
        "SELECT id, type, subchannel, body FROM messages WHERE channel = ?1 AND (?2 = '' OR subchannel = ?2)"
        " AND length(body) <= ?4 ORDER BY id LIMIT ?3",
        {OwnId(call, db, PlayerIdUse::Read), call.request.Query("subchannel"), kMaxMessagesPulled, kMaxMessageBytes});
    JsonWriter json;
    json.BeginArray();
    std::size_t bytes = 0;
    for (const auto& row : rows) {
        bytes += row.Text(1).size() + row.Text(2).size() + row.Text(3).size();
        if (bytes > kMaxPullBytes && &row != &rows.front()) break;
        json.BeginObject().Key("id").String(std::to_string(row.Integer(0))).Key("type").String(row.Text(1));
        json.Key("subchannel").String(row.Text(2)).Key("body").Raw(row.Text(3)).EndObject();
    }
    return {.body = json.EndArray().Text()};
}

Reply PostMessage(const Call& call, Sql& db) {
    if (call.request.body.size() > kMaxMessageRequestBytes) throw Refusal(413, "the message is too large");
    const JsonDocument document = call.Body();
    const JsonReader message = document.Root();
    const auto subchannel = message.Find("subchannel");
    const std::string& channel = OwnId(call, db, PlayerIdUse::Take);
    const std::string id = QueueMessage(db, channel, message["type"].AsString(),
                                        subchannel ? subchannel->AsString() : "", message["body"].Text());
    return {.body = fmt::format(R"({{"id":"{}"}})", id)};
}

Reply Acknowledge(const Call& call, Sql& db) {
    const JsonDocument body = call.Body();
    const std::string& channel = OwnId(call, db, PlayerIdUse::Take);
    const auto ids = body.Root()["ids"].Items();
    if (ids.size() > kMaxMessagesAcknowledged) {
        throw Refusal(400, fmt::format("more than {} messages", kMaxMessagesAcknowledged));
    }
    for (const JsonReader& id : ids) {
        // An id that is not one of ours names no message.
        const std::string& text = id.AsString();
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) continue;
        db.Execute("DELETE FROM messages WHERE channel = ? AND id = ?", {channel, number});
    }
    return {};
}

}  // namespace

const std::string& OwnId(const Call& call, Sql& db, PlayerIdUse use) {
    const auto profile = BoundProfile(call, db);
    if (!profile) throw Refusal(403, "unknown device");
    const std::string& id = call.arguments.at(0);
    if (use == PlayerIdUse::Take)
        db.Execute("INSERT INTO player_ids VALUES (?, ?) ON CONFLICT DO NOTHING", {id, *profile});
    const auto owner = db.Query("SELECT profile FROM player_ids WHERE player = ?", {id});
    if (!owner.empty() && owner[0].Text(0) != *profile) throw Refusal(403, "another player's id");
    return id;
}

std::string QueueMessage(Sql& db, const std::string& channel, const std::string& type, const std::string& subchannel,
                         const std::string& body) {
    const JsonDocument document = JsonDocument::Parse(body, "message");
    if (!document.Root().IsObject()) throw Refusal(400, "a message's body is an object");
    const std::string stored = document.Root().Text();
    if (static_cast<std::int64_t>(type.size() + subchannel.size() + stored.size()) > kMaxMessageBytes) {
        throw Refusal(413, fmt::format("a message takes at most {} bytes", kMaxMessageBytes));
    }
    db.Lock("messages/" + channel);  // two posts must not both take the last place
    const auto held = db.Query("SELECT COUNT(*) FROM messages WHERE channel = ?", {channel});
    if (held.at(0).Integer(0) >= kMaxMessagesHeld) {
        throw Refusal(409, fmt::format("the channel holds {} messages that are not acknowledged", kMaxMessagesHeld));
    }
    const auto rows =
        db.Query("INSERT INTO messages (channel, subchannel, type, body) VALUES (?, ?, ?, ?) RETURNING id",
                 {channel, subchannel, type, stored});
    return std::to_string(rows.at(0).Integer(0));
}

void AddGameRoutes(Router& router, Database& database, Clock clock) {
    router.Add("GET /game/abtest/{userId}", database.Reading(GetTest));
    router.Add("PUT /game/abtest/{userId}", database.Writing(SetTest));
    router.Add("POST /game/levels", database.Reading(GetLevels));
    router.Add("POST /game/levels/{playerId}", database.Writing(SetLevel));
    router.Add("GET /game/messages/{channel}", database.Reading(PullMessages));
    router.Add("POST /game/messages/{channel}", database.Writing(PostMessage));
    router.Add("POST /game/messages/{channel}/ack", database.Writing(Acknowledge));
    router.Add("GET /game/time", [clock = std::move(clock)](const Call&) {
        return Reply{.body = fmt::format(R"({{"time":{}}})", clock())};
    });
}

}  // namespace Vantor::Server
