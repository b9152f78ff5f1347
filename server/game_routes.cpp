#include <ctime>

#include <fmt/format.h>

#include "server/routes.h"
#include "shared/json/json_writer.h"
#include "shared/text.h"

namespace Vantor::Server {
namespace {

constexpr std::int64_t kNoTest = -1;

Reply GetTest(const Call& call, SqliteDatabase& db) {
    const auto rows = db.Query("SELECT test FROM ab_tests WHERE player = ?", {call.arguments[0]});
    return {.body = std::to_string(rows.empty() ? kNoTest : rows[0].Integer(0))};
}

Reply SetTest(const Call& call, SqliteDatabase& db) {
    db.Execute("INSERT OR REPLACE INTO ab_tests VALUES (?, ?)",
               {call.arguments[0], std::int64_t{call.Body().Root()["id"].AsInt()}});
    return {};
}

Reply GetLevels(const Call& call, SqliteDatabase& db) {
    JsonWriter json;
    json.BeginArray();
    for (const std::string& id : Split(call.Body().Root()["ids"].AsString(), ',')) {
        for (const auto& row : db.Query("SELECT level FROM levels WHERE player = ?", {id})) {
            json.BeginObject().Key("Id").String(id).Key("Level").String(std::to_string(row.Integer(0))).EndObject();
        }
    }
    return {.body = json.EndArray().Text()};
}

Reply SetLevel(const Call& call, SqliteDatabase& db) {
    db.Execute("INSERT OR REPLACE INTO levels VALUES (?, ?)",
               {call.arguments[0], std::int64_t{call.Body().Root()["level"].AsInt()}});
    return {};
}

Reply PullMessages(const Call& call, SqliteDatabase& db) {
    const auto rows = db.Query(
        "SELECT id, type, subchannel, body FROM messages WHERE channel = ?1 AND (?2 = '' OR subchannel = ?2) ORDER BY "
        "id",
        {call.arguments[0], call.request.Query("subchannel")});
    JsonWriter json;
    json.BeginArray();
    for (const auto& row : rows) {
        json.BeginObject().Key("id").String(std::to_string(row.Integer(0))).Key("type").String(row.Text(1));
        json.Key("subchannel").String(row.Text(2)).Key("body").Raw(row.Text(3)).EndObject();
    }
    return {.body = json.EndArray().Text()};
}

Reply PostMessage(const Call& call, SqliteDatabase& db) {
    const JsonDocument document = call.Body();
    const JsonReader message = document.Root();
    const auto subchannel = message.Find("subchannel");
    const auto rows =
        db.Query("INSERT INTO messages (channel, subchannel, type, body) VALUES (?, ?, ?, ?) RETURNING id",
                 {call.arguments[0], subchannel ? subchannel->AsString() : "", message["type"].AsString(),
                  message["body"].Text()});
    return {.body = fmt::format(R"({{"id":"{}"}})", rows.at(0).Integer(0))};
}

Reply Acknowledge(const Call& call, SqliteDatabase& db) {
    const JsonDocument body = call.Body();
    for (const JsonReader& id : body.Root()["ids"].Items()) {
        db.Execute("DELETE FROM messages WHERE channel = ? AND id = ?", {call.arguments[0], id.AsString()});
    }
    return {};
}

Reply GetTime(const Call& /*call*/) {
    return {.body = fmt::format(R"({{"time":{}}})", std::time(nullptr))};
}

}  // namespace

void AddGameRoutes(Router& router, Database& database) {
    router.Add("GET /game/abtest/{userId}", database.Transacted(GetTest));
    router.Add("PUT /game/abtest/{userId}", database.Transacted(SetTest));
    router.Add("POST /game/levels", database.Transacted(GetLevels));
    router.Add("POST /game/levels/{playerId}", database.Transacted(SetLevel));
    router.Add("GET /game/messages/{channel}", database.Transacted(PullMessages));
    router.Add("POST /game/messages/{channel}", database.Transacted(PostMessage));
    router.Add("POST /game/messages/{channel}/ack", database.Transacted(Acknowledge));
    router.Add("GET /game/time", GetTime);
}

}  // namespace Vantor::Server
