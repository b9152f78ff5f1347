/*
 * Keeps what the push client reports about a player (tags, outcomes and the permission answer) and
 * hands over the notifications queued for them. Each handler asks OwnId for the player's id before
 * it touches that player's rows. QueueNotification fills push_notifications and TakeOpened empties
 * it, so the two must agree on what the data column holds.
 */
#include <fmt/format.h>

#include "server/routes.h"
#include "shared/storage/json_writer.h"

namespace Vantor::Server {
namespace {

// Tags and outcomes are a campaign's targeting, never the player's data: short names and values are all it needs.
constexpr std::size_t kMaxNameLength = 64;
// Bounds the player's id in QueueNotification too, not only a tag's value.
constexpr std::size_t kMaxValueLength = 256;
constexpr std::size_t kMaxTextLength = 400;

// Both ends are inclusive and count bytes, not characters: a name of 64 bytes passes, while an
// empty one or one of 65 is refused.
void Check(const std::string& text, std::size_t limit, std::string_view what) {
    if (text.empty() || text.size() > limit) throw Refusal(400, fmt::format("a {} has 1 to {} bytes", what, limit));
}

Reply SetTag(const Call& call, Sql& db) {
    const JsonDocument body = call.Body();
    const std::string& name = body.Root()["name"].AsString();
    Check(name, kMaxNameLength, "tag's name");
    const std::string& value = body.Root()["value"].AsString();
    // Check would refuse an empty value, which is allowed here and stored as an empty text.
    if (value.size() > kMaxValueLength) throw Refusal(400, "a tag's value is too long");
    db.Execute("INSERT INTO push_tags VALUES (?, ?, ?) ON CONFLICT (player, name) DO UPDATE SET value = excluded.value",
               {OwnId(call, db, PlayerIdUse::Take), name, value});
    return {};
}

Reply AddOutcome(const Call& call, Sql& db, const Clock& clock) {
    const JsonDocument body = call.Body();
    const JsonReader outcome = body.Root();
    // An outcome without a name is one that the game knows no name for; it counts as such.
    const std::string& name = outcome["name"].AsString();
    if (name.size() > kMaxNameLength) throw Refusal(400, "an outcome's name is too long");
    const bool unique = outcome["unique"].AsBool();
    const std::string& player = OwnId(call, db, PlayerIdUse::Take);
    // Only an earlier unique row stops the insert. A "win" sent once as plain and then twice as
    // unique leaves two rows: the plain one and the first unique one.
    if (unique &&
        !db.Query("SELECT 1 FROM push_outcomes WHERE player = ? AND name = ? AND is_unique = 1", {player, name})
             .empty()) {
        return {};
    }
    // A missing value is stored as NULL, which keeps it apart from a reported 0.
    const auto value = outcome.Find("value");
    db.Execute("INSERT INTO push_outcomes (player, name, value, is_unique, created) VALUES (?, ?, ?, ?, ?)",
               {player, name, value ? Sql::Value(value->AsDouble()) : Sql::Value(nullptr), std::int64_t{unique ? 1 : 0},
                clock()});
    return {};
}

Reply SetPermission(const Call& call, Sql& db) {
    const bool granted = call.Body().Root()["granted"].AsBool();
    db.Execute(
        "INSERT INTO push_permissions VALUES (?, ?) ON CONFLICT (player) DO UPDATE SET granted = excluded.granted",
        {OwnId(call, db, PlayerIdUse::Take), std::int64_t{granted ? 1 : 0}});
    return {};
}

// The player opened the game from the newest of them; the older ones were swiped away.
Reply TakeOpened(const Call& call, Sql& db) {
    const std::string& player = OwnId(call, db, PlayerIdUse::Read);
    const auto rows =
        db.Query("SELECT text, data FROM push_notifications WHERE player = ? ORDER BY id DESC LIMIT 1", {player});
    // Must follow the query, since it deletes the newest too: with ids 5, 6 and 7 queued, the
    // answer carries 7, and the next call answers an empty object.
    db.Execute("DELETE FROM push_notifications WHERE player = ?", {player});
    JsonWriter json;
    json.BeginObject();
    if (!rows.empty()) {
        json.Key("notification").BeginObject().Key("text").String(rows[0].Text(0));
        // Written unquoted, so the column must hold valid JSON; QueueNotification parses it before
        // storing.
        json.Key("data").Raw(rows[0].Text(1)).EndObject();
    }
    return {.body = json.EndObject().Text()};
}

}  // namespace

std::string QueueNotification(Sql& db, const std::string& player, const std::string& text, const std::string& data,
                              std::int64_t now) {
    // Wrong lengths throw a Refusal, but data of the wrong shape throws std::invalid_argument, so
    // a caller has both to expect.
    Check(player, kMaxValueLength, "player's id");
    Check(text, kMaxTextLength, "notification's text");
    const JsonDocument document = JsonDocument::Parse(data, "notification data");
    if (!document.Root().IsObject()) throw std::invalid_argument("a notification's data is a JSON object");
    // An empty object passes, as it has no member to fail.
    for (const auto& [key, value] : document.Root().Members()) {
        if (!value.IsString()) throw std::invalid_argument("the data's value of " + std::string(key) + " is no text");
    }
    const auto rows =
        db.Query("INSERT INTO push_notifications (player, text, data, created) VALUES (?, ?, ?, ?) RETURNING id",
                 {player, text, document.Root().Text(), now});
    return std::to_string(rows.at(0).Integer(0));
}

void AddPushRoutes(Router& router, Database& database, Clock clock) {
    router.Add("POST /game/push/{player}/tags", database.Writing(SetTag));
    // The lambda supplies the clock that the wrapped signature lacks, and holds its own copy
    // because the route outlives this function.
    router.Add("POST /game/push/{player}/outcomes",
               database.Writing([clock](const Call& call, Sql& db) { return AddOutcome(call, db, clock); }));
    router.Add("POST /game/push/{player}/permission", database.Writing(SetPermission));
    router.Add("POST /game/push/{player}/opened", database.Writing(TakeOpened));
}

}  // namespace Vantor::Server
