/*
 * Answers the league requests of the game: what a league's season is, how a player's bucket
 * stands, posts of scores, and players' profiles. Seasons are computed from the clock and a fixed
 * start, so no season is stored; a row in league_scores is a player's seat in one bucket of one
 * season. The first post in a season takes the seat, later posts change only its score, and
 * reading a bucket fills the seats left over with computed bots. Handlers check the league and the
 * caller before they touch scores, and refuse by throwing Refusal. AddLeagueRoutes checks the
 * options that the arithmetic here depends on and binds them and the clock to the handlers.
 */
#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "server/routes.h"
#include "shared/list.h"
#include "shared/storage/json_writer.h"

namespace Vantor::Server {
namespace {

// Monday, 29 December 1969, 00:00 UTC: any time from 1970 on lies in a season numbered 1 or more.
constexpr std::int64_t kFirstSeasonStart = -3 * 24 * 60 * 60;
// One answer holds a bucket's worth, and a page never starts past what any bucket holds.
constexpr int kMostPlayersAsked = 100;
// A start past the bucket's end but within this limit is no error: GetBucket answers it with an
// empty list.
constexpr int kFurthestPlayerAsked = 10'000;
// A bot's score at the season's end lies in this range: a player who plays a few levels a day beats most of them.
constexpr int kBotLeastScore = 2;
// Both ends can be drawn: the range holds 39 scores, 2 and 40 among them.
constexpr int kBotMostScore = 40;
// The order and the number of names both feed BotName, so a change to the list renames bots in
// running and ended seasons alike.
constexpr std::array kBotNames = {"Ada",  "Bruno", "Chloe", "Dario", "Elsa", "Felix", "Greta", "Hugo",
                                  "Ines", "Jonas", "Kira",  "Luca",  "Maya", "Nils",  "Olga",  "Pablo",
                                  "Rosa", "Sami",  "Tessa", "Umar",  "Vera", "Wim",   "Yara",  "Zeno"};

// Holds the moments from start up to but not including end; a time equal to end already belongs to
// the next season.
struct Season {
    int number = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;  ///< the next season's start
};

// One line of a bucket's standings, for a player or a bot alike.
struct Entry {
    std::string playerId;
    std::string name;
    std::int64_t score = 0;
};

struct League {
    LeagueOptions options;
    // Answers seconds since 1970 in UTC, the unit that kFirstSeasonStart and seasonSeconds are in.
    Clock clock;

    // With seasons of 604800 seconds, season 2 starts at -259200 + 604800 = 345600, which is
    // Monday, 5 January 1970.
    Season SeasonNumbered(std::int64_t number) const {
        const std::int64_t start = kFirstSeasonStart + (number - 1) * options.seasonSeconds;
        return {static_cast<int>(number), start, start + options.seasonSeconds};
    }

    Season Current() const {
        // A clock set before the first season counts as its first moment, so the number never
        // falls below 1. The division on the next line needs seasonSeconds above zero, which
        // AddLeagueRoutes ensures.
        const std::int64_t elapsed = std::max<std::int64_t>(clock() - kFirstSeasonStart, 0);
        return SeasonNumbered(elapsed / options.seasonSeconds + 1);
    }

    // Checks the path's league against the configured ones, so that no row is ever written for a
    // league that does not exist. The reference points into the call and lives no longer than it.
    const std::string& Id(const Call& call) const {
        const std::string& id = call.arguments.at(0);
        if (!List::Contains(options.ids, id)) throw Refusal(404, "no such league");
        return id;
    }
};

// The same on every server and every run: FNV-1a, then a 64-bit finaliser.
std::uint64_t Mix(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // The cast keeps bytes above 127 from being sign-extended where char is signed; without it the
    // hash would differ between platforms.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    // Callers take a remainder, so the high bits are folded down into the low ones. Any change to
    // these steps gives bots other names and scores, in ended seasons too.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 33);
}

// A bucket's bots take the names in turn from a place that the bucket draws, so no name stands twice in a bucket; a
// bucket larger than the list numbers the names of its second round on.
std::string BotName(const std::string& league, const Season& season, std::int64_t bucket, int seat) {
    // If the bucket draws 22 of the 24 names, seat 0 is "Yara", seat 1 "Zeno", seat 2 "Ada", and
    // seat 24 comes round to "Yara 2".
    const std::uint64_t first = Mix(fmt::format("{}/{}/{}", league, season.number, bucket)) % kBotNames.size();
    const auto place = static_cast<std::size_t>(seat);
    const std::string name = kBotNames[(first + place) % kBotNames.size()];
    const std::size_t round = place / kBotNames.size();
    return round == 0 ? name : fmt::format("{} {}", name, round + 1);
}

// A bot sits on a seat that no player has taken. Its name and pace follow from where it sits, and its score grows with
// the season, so every server answers the same at the same moment and nothing about it is stored.
Entry Bot(const std::string& league, const Season& season, std::int64_t bucket, int seat, std::int64_t now) {
    // The seat is part of the hashed text, so bots of one bucket draw their scores separately,
    // while BotName hashes without it to give the whole bucket one starting place.
    const std::uint64_t draw = Mix(fmt::format("{}/{}/{}/{}", league, season.number, bucket, seat));
    const std::int64_t finalScore =
        kBotLeastScore + static_cast<std::int64_t>(draw % (kBotMostScore - kBotLeastScore + 1));
    // After the season's end elapsed stays at the full length, so an ended season keeps showing
    // the final scores.
    const std::int64_t elapsed = std::clamp(now - season.start, std::int64_t{0}, season.end - season.start);
    // Multiplies before dividing, as the fraction of the season alone would round to 0. A bot that
    // ends at 15 shows 7 at half-time, and its score never falls.
    return {fmt::format("bot-{}-{}-{}", season.number, bucket, seat), BotName(league, season, bucket, seat),
            finalScore * elapsed / (season.end - season.start)};
}

// Gives "Guest" both for a missing profile and for an empty name. Standings applies the same rule
// to its joined rows, so the two must change together.
std::string NameOf(const std::string& profile, Sql& db) {
    const auto rows = db.Query("SELECT name FROM profiles WHERE id = ?", {profile});
    return rows.empty() || rows[0].Text(0).empty() ? "Guest" : rows[0].Text(0);
}

bool IsFakePlayer(const std::string& profile, Sql& db) {
    return !db.Query("SELECT 1 FROM fake_players WHERE profile = ?", {profile}).empty();
}

// Enough for reading a league or a profile; a bucket or a score asks for more, through OwnPlayer.
void RequireKnownDevice(const Call& call, Sql& db) {
    if (!BoundProfile(call, db)) throw Refusal(403, "unknown device");
}

// The player that the path names: the calling device's own, or a fake one where the server makes them.
std::string OwnPlayer(const Call& call, Sql& db, const LeagueOptions& options) {
    // Argument 1 is the path's playerId, after the leagueId. The fake_players table counts only
    // while the option is on, so fake players made earlier lose this access once it is turned off.
    const std::string& player = call.arguments.at(1);
    if (BoundProfile(call, db) == player || (options.fakePlayers && IsFakePlayer(player, db))) return player;
    throw Refusal(403, "not this device's player");
}

// Positions count from 1; GetBucket passes 0 for a player who took no part in the season.
void WritePlayer(JsonWriter& json, const Entry& entry, int position) {
    json.BeginObject().Key("playerId").String(entry.playerId).Key("playerName").String(entry.name);
    json.Key("position").Integer(position).Key("score").Integer(entry.score).Key("division").Integer(0);
    json.Key("isRemoved").Bool(false).Key("isActive").Bool(true).Key("customData").String("");
    json.Key("lastPosition").String("").EndObject();
}

// Highest score first; at equal scores players before bots, and players in the order in which they joined.
std::vector<Entry> Standings(const std::string& league, const Season& season, std::int64_t bucket, int bucketSize,
                             std::int64_t now, Sql& db) {
    std::vector<Entry> entries;
    const auto rows = db.Query(
        "SELECT s.player, p.name, s.score FROM league_scores s LEFT JOIN profiles p ON p.id = s.player"
        " WHERE s.league = ? AND s.season = ? AND s.bucket = ? ORDER BY s.id",
        {league, season.number, bucket});
    for (const auto& row : rows) {
        // The LEFT JOIN keeps a player without a profile and leaves the name null, so the type is
        // tested before the text is read.
        const bool named = std::holds_alternative<std::string>(row.values[1]) && !row.Text(1).empty();
        entries.push_back({row.Text(0), named ? row.Text(1) : "Guest", row.Integer(2)});
    }
    const auto players = static_cast<int>(entries.size());
    // Players hold the first seats and bots the rest, so each player who joins replaces the bot on
    // the next seat. A bucket with more players than bucketSize, as after the option is lowered,
    // gets no bots and loses nobody.
    for (int seat = players; seat < bucketSize; ++seat) entries.push_back(Bot(league, season, bucket, seat, now));
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts places instead of entries, because a place tells who comes first at equal scores.
    // Scores 5, 7, 7 at places 0, 1, 2 give the order 1, 2, 0. No two places compare equal, so
    // std::sort gives one fixed result though it is not stable.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries[a].score != entries[b].score ? entries[a].score > entries[b].score : a < b;
    });
    std::vector<Entry> sorted;
    sorted.reserve(order.size());
    // Each place occurs once in order, so no entry is read after it has been moved from.
    for (const std::size_t i : order) sorted.push_back(std::move(entries[i]));
    return sorted;
}

Reply GetLeague(const Call& call, Sql& db, const League& league) {
    RequireKnownDevice(call, db);
    const std::string& id = league.Id(call);
    const Season season = league.Current();
    // Buckets are numbered from 0 and opened one after another, so the highest number plus one is
    // their count. With no scores yet MAX is null, and COALESCE turns that into 0.
    const auto buckets = db.Query(
        "SELECT COALESCE(MAX(bucket) + 1, 0) FROM league_scores WHERE league = ? AND season = ?", {id, season.number});
    JsonWriter json;
    json.BeginObject().Key("leagueId").String(id).Key("gameId").String("carpool").Key("active").Bool(true);
    json.Key("seasonNumber").Integer(season.number).Key("start").Integer(season.start);
    // Seasons follow each other without a pause, so the end and the next start are the same
    // moment.
    json.Key("end").Integer(season.end).Key("nextSeasonStart").Integer(season.end);
    json.Key("seasonPeriod").String(fmt::format("PT{}S", league.options.seasonSeconds));
    json.Key("bucketSize").Integer(league.options.bucketSize).Key("bucketsCount").Integer(buckets.at(0).Integer(0));
    // The same upper bound that PostScore enforces on a stored score.
    json.Key("defaultScore").Integer(0).Key("maximumScore").Integer(std::numeric_limits<int>::max());
    json.Key("divisionCount").Integer(1).Key("superdivisions").BeginArray().EndArray();
    return {.body = json.EndObject().Text()};
}

int NumberParameter(const Call& call, std::string_view name, int least, int most, int absent) {
    const std::string text = call.request.Query(name);
    // The fallback is returned without a range check, so callers must pass one that fits.
    if (text.empty()) return absent;
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::logic_error&) {
        // Text without a leading number and a number too large for int both end here. As the text
        // is not empty, 0 used characters fail the test below, just as "12abc" does with 2 of 5
        // used.
        used = 0;
    }
    if (used != text.size() || value < least || value > most) {
        throw Refusal(400, fmt::format("{} must be a number from {} to {}", name, least, most));
    }
    return value;
}

// Shows the bucket in which the path's player sits, found through that player's own row, so a
// caller cannot pick a bucket by number.
Reply GetBucket(const Call& call, Sql& db, const League& league) {
    const std::string& id = league.Id(call);
    const std::string player = OwnPlayer(call, db, league.options);
    const int from = NumberParameter(call, "from", 0, kFurthestPlayerAsked, 0);
    // Without a count the page is as long as a whole bucket; AddLeagueRoutes keeps bucketSize
    // within the limit set here.
    const int count = NumberParameter(call, "count", 1, kMostPlayersAsked, league.options.bucketSize);
    const Season current = league.Current();
    const int number = NumberParameter(call, "season", 1, current.number, current.number);
    const Season season = league.SeasonNumbered(number);

    const auto joined = db.Query("SELECT bucket FROM league_scores WHERE league = ? AND season = ? AND player = ?",
                                 {id, number, player});
    JsonWriter json;
    if (joined.empty()) {
        // In the running season a player has no bucket until the first post of a score.
        if (number == current.number) throw Refusal(404, "not in this season");
        // An ended season always answers, so that a player who never took part in it can go on to the next.
        json.BeginObject().Key("currentUser");
        WritePlayer(json, {player, NameOf(player, db), 0}, 0);
        return {.body = json.Key("list").BeginArray().EndArray().EndObject().Text()};
    }
    const std::vector<Entry> standings =
        Standings(id, season, joined[0].Integer(0), league.options.bucketSize, league.clock(), db);
    // Dereferenced below without a check: Standings returns every player row of the bucket, and
    // the row found in joined is one of them.
    const auto own =
        std::find_if(standings.begin(), standings.end(), [&](const Entry& e) { return e.playerId == player; });
    json.BeginObject().Key("currentUser");
    WritePlayer(json, *own, static_cast<int>(own - standings.begin()) + 1);
    json.Key("list").BeginArray();
    // With 20 entries, from 15 and count 10, last is 20 and positions 16 to 20 are written. If
    // from lies past the end, last is smaller than from and the loop does not run.
    const auto last = std::min<std::size_t>(standings.size(), static_cast<std::size_t>(from) + count);
    for (std::size_t i = from; i < last; ++i) WritePlayer(json, standings[i], static_cast<int>(i) + 1);
    return {.body = json.EndArray().EndObject().Text()};
}

// Seats are taken in order: a bucket fills up before the next one opens.
std::int64_t FreeBucket(const std::string& league, int season, int bucketSize, Sql& db) {
    // The caller must hold the season's lock until its row is inserted; otherwise two players
    // could both be given the last seat.
    const auto last =
        db.Query("SELECT MAX(bucket) FROM league_scores WHERE league = ? AND season = ?", {league, season});
    // MAX over no rows still answers one row, holding null: nobody has joined yet, so bucket 0
    // opens.
    if (std::holds_alternative<std::nullptr_t>(last.at(0).values.at(0))) return 0;
    const std::int64_t bucket = last[0].Integer(0);
    const auto seated = db.Query("SELECT COUNT(*) FROM league_scores WHERE league = ? AND season = ? AND bucket = ?",
                                 {league, season, bucket});
    // With a bucketSize of 20, 19 seated in bucket 3 answer 3, and 20 answer 4. Only the last
    // bucket is counted, so raising bucketSize does not reopen earlier ones.
    return seated.at(0).Integer(0) < bucketSize ? bucket : bucket + 1;
}

// Serves both addScore and setScore; additive tells them apart. The answer is the score as now
// stored.
Reply PostScore(const Call& call, Sql& db, const League& league, bool additive) {
    const std::string& id = league.Id(call);
    const std::string player = OwnPlayer(call, db, league.options);
    const JsonDocument body = call.Body();
    const JsonReader scoreField = body.Root()["score"];
    // A score is a number: text that holds one comes from no game of ours.
    if (!scoreField.IsNumber()) throw Refusal(400, "a score is a number");
    const std::int64_t score = scoreField.AsInt();
    const int season = body.Root()["season"].AsInt();
    const Season current = league.Current();
    // A post is refused, not moved into the new season, when the season turned over before it
    // arrived.
    if (season != current.number) throw Refusal(409, "that season is over");

    // One post of a player's at a time, and one player at a time taking a seat, so that no bucket is overfilled.
    db.Lock(fmt::format("league/{}/{}/{}", id, season, player));
    // Read only after the lock: otherwise two addScore posts could start from the same old score
    // and one of them would be lost.
    const auto stored = db.Query("SELECT score FROM league_scores WHERE league = ? AND season = ? AND player = ?",
                                 {id, season, player});
    // With 10 stored, a post of 5 gives 15 when additive and 5 when not. A first post has nothing
    // to add to, so both store it as it is.
    const std::int64_t result = additive && !stored.empty() ? stored[0].Integer(0) + score : score;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
        throw Refusal(400, "the score leaves its range");
    }
    if (stored.empty()) {
        // Needed only for a new seat, so later posts of different players do not wait for each
        // other. It is taken after the player's lock, never before it; reversing that in one place
        // could leave two posts waiting on each other.
        db.Lock(fmt::format("league/{}/{}", id, season));
        db.Execute("INSERT INTO league_scores (league, season, player, bucket, score) VALUES (?, ?, ?, ?, ?)",
                   {id, season, player, FreeBucket(id, season, league.options.bucketSize, db), result});
    } else {
        // Bucket and id stay as they are, so the player keeps the seat and the rank among equal
        // scores that joining gave.
        db.Execute("UPDATE league_scores SET score = ? WHERE league = ? AND season = ? AND player = ?",
                   {result, id, season, player});
    }
    return {.body = std::to_string(result)};
}

// Writes the name as stored, even when empty; the "Guest" of the standings is not applied here.
Reply DescribePlayer(const std::string& profile, Sql& db) {
    const auto rows = db.Query("SELECT name, country FROM profiles WHERE id = ?", {profile});
    if (rows.empty()) throw Refusal(404, "no such player");
    JsonWriter json;
    json.BeginObject().Key("playerId").String(profile).Key("name").String(rows[0].Text(0));
    json.Key("country").String(rows[0].Text(1)).Key("isRemoved").Bool(false).Key("networkIds").String("{}");
    json.Key("division").Integer(0).Key("isActive").Bool(true).Key("data").String("");
    return {.body = json.EndObject().Text()};
}

Reply GetPlayer(const Call& call, Sql& db) {
    RequireKnownDevice(call, db);
    // This path names no league, so the player is argument 0 here, not 1 as in OwnPlayer.
    return DescribePlayer(call.arguments.at(0), db);
}

Reply CreateFakePlayer(const Call& call, Sql& db, const LeagueOptions& options) {
    if (!options.fakePlayers) throw Refusal(403, "this server makes no fake players");
    const JsonDocument body = call.Body();
    const std::string name = PlayerName(body.Root()["name"]);
    const std::string id = RandomId();
    db.Execute("INSERT INTO profiles (id, name, country) VALUES (?, ?, '')", {id, name});
    // This row is what lets OwnPlayer accept the new id in the score and bucket paths; the profile
    // row alone would not.
    db.Execute("INSERT INTO fake_players VALUES (?)", {id});
    return DescribePlayer(id, db);
}

}  // namespace

// Bad options throw here, while routes are being set up, instead of failing in requests:
// seasonSeconds is a divisor, and bucketSize is GetBucket's default page length.
void AddLeagueRoutes(Router& router, Database& database, const LeagueOptions& options, Clock clock) {
    if (options.seasonSeconds <= 0 || options.bucketSize <= 0 || options.bucketSize > kMostPlayersAsked) {
        throw std::invalid_argument(
            fmt::format("Leagues need a season of at least a second and buckets of 1 to {}", kMostPlayersAsked));
    }
    const League league{options, std::move(clock)};
    // Turns a handler that needs the league into one that takes only the call and the database.
    // The league is captured by copy, since the local one is gone when requests arrive.
    const auto with = [league](auto handler) {
        return [league, handler](const Call& call, Sql& db) { return handler(call, db, league); };
    };
    const std::string player = "/leagues/league/{leagueId}/players/{playerId}";
    router.Add("GET /leagues/league/{leagueId}", database.Reading(with(GetLeague)));
    router.Add("GET " + player + "/bucket", database.Reading(with(GetBucket)));
    // The handlers that store something go through Writing, the others through Reading; a handler
    // that starts to write must change over.
    router.Add("POST " + player + "/addScore", database.Writing(with([](const Call& call, Sql& db, const League& on) {
        return PostScore(call, db, on, true);
    })));
    router.Add("POST " + player + "/setScore", database.Writing(with([](const Call& call, Sql& db, const League& on) {
        return PostScore(call, db, on, false);
    })));
    router.Add("GET /leagues/players/{playerId}", database.Reading(GetPlayer));
    router.Add("POST /leagues/createProfile", database.Writing(with([](const Call& call, Sql& db, const League& on) {
        return CreateFakePlayer(call, db, on.options);
    })));
}

}  // namespace Vantor::Server
