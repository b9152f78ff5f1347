#include <set>

#include <gmock/gmock.h>

#include "server/backend.h"
#include "tests/server/databases.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using namespace Server;
using testing::HasSubstr;

// Seasons of ten minutes and buckets of three, on a clock that the test moves.
struct LeagueTest : testing::TestWithParam<std::string> {
    // A device is named by the digit that its token repeats; '-' sends none.
    Reply Ask(const std::string& route, std::string body = "", char device = '1') const {
        const auto space = route.find(' ');
        Request request{
            route.substr(0, space), route.substr(space + 1), {{"Authorization", "secret"}}, std::move(body)};
        if (device != '-') request.headers.emplace_back("X-Device-Token", std::string(64, device));
        return backend->Handle(request);
    }

    std::string Join(char device) const {
        return JsonDocument::Parse(Ask("POST /leagues/session", "{}", device).body).Root()["playerId"].AsString();
    }

    JsonDocument League() const { return JsonDocument::Parse(Ask("GET /leagues/league/StarRace").body); }
    int Season() const { return League().Root()["seasonNumber"].AsInt(); }

    std::string Player(const std::string& id) const { return "/leagues/league/StarRace/players/" + id; }

    Reply Post(const std::string& id, const std::string& kind, int score, int season, char device = '1') const {
        return Ask("POST " + Player(id) + "/" + kind, fmt::format(R"({{"score": {}, "season": {}}})", score, season),
                   device);
    }

    JsonDocument Bucket(const std::string& id, const std::string& query = "", char device = '1') const {
        const Reply reply = Ask("GET " + Player(id) + "/bucket?from=0&count=3" + query, "", device);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return JsonDocument::Parse(reply.body);
    }

    // "name:score" for each entry of the list, with the positions checked against the order.
    static std::vector<std::string> Ranking(const JsonDocument& bucket) {
        std::vector<std::string> ranking;
        for (const JsonReader& entry : bucket.Root()["list"].Items()) {
            EXPECT_EQ(entry["position"].AsInt(), static_cast<int>(ranking.size()) + 1);
            ranking.push_back(fmt::format("{}:{}", entry["playerName"].AsString(), entry["score"].AsInt()));
        }
        return ranking;
    }

    void Restart(bool fakePlayers = false) {
        backend.reset();
        options.leagues.fakePlayers = fakePlayers;
        backend.emplace(options);
    }

    Testing::TemporaryFolder folder;
    Testing::TestDatabase database{GetParam()};
    std::int64_t now = 1'700'000'000;
    BackendOptions options{.secret = "secret",
                           .dataFolder = folder / "data",
                           .bakedFolder = folder / "baked",
                           .database = database.Url(),
                           .leagues = {.seasonSeconds = 600, .bucketSize = 3},
                           .clock = [this] { return now; }};
    std::optional<Backend> backend{options};
};

TEST_P(LeagueTest, SeasonsFollowTheClockWithoutAPause) {
    Join('1');
    const JsonDocument first = League();
    const std::int64_t start = first.Root()["start"].AsInt64();
    const std::int64_t next = first.Root()["nextSeasonStart"].AsInt64();
    EXPECT_LE(start, now);
    EXPECT_GT(next, now);
    EXPECT_EQ(next - start, 600);
    EXPECT_EQ(first.Root()["bucketSize"].AsInt(), 3);
    EXPECT_GE(first.Root()["seasonNumber"].AsInt(), 1);

    now = next - 1;
    EXPECT_EQ(Season(), first.Root()["seasonNumber"].AsInt());
    now = next;
    EXPECT_EQ(Season(), first.Root()["seasonNumber"].AsInt() + 1);
    EXPECT_EQ(League().Root()["start"].AsInt64(), next);

    options.leagues.seasonSeconds = 7 * 24 * 60 * 60;
    Restart();
    EXPECT_EQ(League().Root()["start"].AsInt64() % options.leagues.seasonSeconds, 4 * 24 * 60 * 60)
        << "a week begins on a Monday, 00:00 UTC";
    EXPECT_EQ(Ask("GET /leagues/league/Other").status, 404);
}

TEST_P(LeagueTest, ScoresAreSetOrAddedInTheLiveSeasonOnly) {
    const std::string me = Join('1');
    const int season = Season();
    const struct {
        const char* kind;
        int score;
        int season;
        int status;
        const char* answer;
    } posts[] = {
        {"addScore", 0, season, 200, "0"},  // joins
        {"addScore", 5, season, 200, "5"},         {"addScore", -2, season, 200, "3"},
        {"setScore", 40, season, 200, "40"},       {"addScore", 1, season + 1, 409, nullptr},
        {"setScore", 1, season - 1, 409, nullptr}, {"addScore", 2'147'483'647, season, 400, nullptr},
    };
    for (const auto& post : posts) {
        const Reply reply = Post(me, post.kind, post.score, post.season);
        EXPECT_EQ(reply.status, post.status) << post.kind << " " << post.score;
        if (post.answer != nullptr) EXPECT_EQ(reply.body, post.answer) << post.kind << " " << post.score;
    }
    for (const char* score : {R"("many")", R"("7")", "null", "[7]"}) {
        EXPECT_EQ(
            Ask("POST " + Player(me) + "/setScore", fmt::format(R"({{"score": {}, "season": {}}})", score, season))
                .status,
            400)
            << score;
    }
    EXPECT_EQ(Bucket(me).Root()["currentUser"]["score"].AsInt(), 40);
}

TEST_P(LeagueTest, ABucketRanksItsPlayersAndBotsForTheSeatsLeft) {
    std::vector<std::string> players;
    for (const char device : {'1', '2', '3', '4'}) {
        players.push_back(Join(device));
        Ask("POST /profiles/" + players.back() + "/name", fmt::format(R"({{"name": "P{}"}})", device), device);
    }
    const int season = Season();
    EXPECT_EQ(Ask("GET " + Player(players[0]) + "/bucket").status, 404) << "not joined yet";
    for (std::size_t i = 0; i < players.size(); ++i)
        Post(players[i], "setScore", 10 - static_cast<int>(i), season, static_cast<char>('1' + i));
    Post(players[2], "setScore", 10, season, '3');

    EXPECT_THAT(Ranking(Bucket(players[2], "", '3')), testing::ElementsAre("P1:10", "P3:10", "P2:9"))
        << "an equal score ranks by who joined first";
    EXPECT_EQ(Bucket(players[2], "", '3').Root()["currentUser"]["position"].AsInt(), 2);

    // The fourth player's bucket has two seats for bots, which score more as the season goes on.
    const auto botScores = [&] {
        std::vector<int> scores;
        const JsonDocument bucket = Bucket(players[3], "", '4');
        for (const JsonReader& entry : bucket.Root()["list"].Items()) {
            if (entry["playerId"].AsString() != players[3]) scores.push_back(entry["score"].AsInt());
        }
        return scores;
    };
    EXPECT_EQ(botScores().size(), 2);
    EXPECT_EQ(Bucket(players[3], "", '4').Root()["currentUser"]["playerId"].AsString(), players[3]);
    const std::int64_t start = League().Root()["start"].AsInt64();
    now = start;
    EXPECT_THAT(botScores(), testing::Each(0));
    now = start + 599;
    const std::vector<int> late = botScores();
    EXPECT_THAT(late, testing::Each(testing::AllOf(testing::Gt(0), testing::Le(40))));
    EXPECT_EQ(botScores(), late) << "bots are the same at every asking";

    for (const char* query : {"?count=0", "?count=101", "?from=-1", "?from=x", "?season=0"}) {
        EXPECT_EQ(Ask("GET " + Player(players[0]) + "/bucket" + query).status, 400) << query;
    }
    EXPECT_EQ(Ask("GET " + Player(players[0]) + fmt::format("/bucket?season={}", season + 1)).status, 400);
    const JsonDocument page = JsonDocument::Parse(Ask("GET " + Player(players[0]) + "/bucket?from=1&count=1").body);
    ASSERT_EQ(page.Root()["list"].Items().size(), 1);
    EXPECT_EQ(page.Root()["list"].Items()[0]["playerName"].AsString(), "P3");
    EXPECT_EQ(page.Root()["list"].Items()[0]["position"].AsInt(), 2) << "a page keeps the bucket's positions";
}

TEST_P(LeagueTest, NoNameStandsTwiceInABucketOfBots) {
    options.leagues.bucketSize = 30;
    Restart();
    const std::string me = Join('1');
    Post(me, "addScore", 0, Season());
    std::set<std::string> names;
    const JsonDocument bucket = JsonDocument::Parse(Ask("GET " + Player(me) + "/bucket?count=30").body);
    for (const JsonReader& entry : bucket.Root()["list"].Items()) names.insert(entry["playerName"].AsString());
    EXPECT_EQ(names.size(), 30) << "more seats than names: the second round is numbered";
}

TEST_P(LeagueTest, AnEndedSeasonKeepsItsStandingsAcrossARestart) {
    const std::string me = Join('1');
    const std::string stranger = Join('2');
    const int season = Season();
    Post(me, "setScore", 30, season);
    now = League().Root()["nextSeasonStart"].AsInt64();
    EXPECT_EQ(Post(me, "addScore", 1, season).status, 409);
    const std::string archived = fmt::format("&season={}", season);
    const std::vector<std::string> before = Ranking(Bucket(me, archived));

    now += 3600;
    Restart();
    EXPECT_EQ(Ranking(Bucket(me, archived)), before);
    EXPECT_EQ(Bucket(me, archived).Root()["currentUser"]["score"].AsInt(), 30);
    const JsonDocument absent = Bucket(stranger, archived, '2');
    EXPECT_EQ(absent.Root()["currentUser"]["position"].AsInt(), 0) << "an ended season answers everyone";
    EXPECT_EQ(Ask("GET " + Player(me) + "/bucket").status, 404) << "the new season starts empty";
    EXPECT_EQ(Post(me, "addScore", 0, Season()).body, "0");
}

TEST_P(LeagueTest, NobodyPostsOrReadsAsAnotherPlayer) {
    const std::string me = Join('1');
    Join('2');
    const int season = Season();
    Post(me, "setScore", 7, season);
    const std::string score = fmt::format(R"({{"score": 100, "season": {}}})", season);
    const std::string routes[] = {"POST " + Player(me) + "/addScore", "POST " + Player(me) + "/setScore",
                                  "GET " + Player(me) + "/bucket"};
    for (const std::string& route : routes) {
        for (const char device : {'2', '3', '-'}) EXPECT_EQ(Ask(route, score, device).status, 403) << route << device;
    }
    for (const std::string& route : {std::string("GET /leagues/league/StarRace"), "GET /leagues/players/" + me}) {
        EXPECT_EQ(Ask(route, "", '3').status, 403) << route;
        EXPECT_EQ(Ask(route, "", '2').status, 200) << route;
    }
    EXPECT_THAT(Ask("GET /leagues/players/" + me, "", '2').body, HasSubstr(R"("networkIds":"{}")"));
    EXPECT_EQ(Ask("POST /leagues/createProfile", R"({"name": "Guest_7"})", '-').status, 403);
    EXPECT_EQ(Bucket(me).Root()["currentUser"]["score"].AsInt(), 7);

    // Where the server makes fake players, anyone may set their scores, and they are in the buckets like others.
    Restart(true);
    for (const char* blank : {R"({"name": "\u3000"})", R"({"name": "\u200b\ufeff"})"}) {
        EXPECT_EQ(Ask("POST /leagues/createProfile", blank, '-').status, 400) << blank;
    }
    const Reply fake = Ask("POST /leagues/createProfile", R"({"name": "Guest_7"})", '-');
    const std::string id = JsonDocument::Parse(fake.body).Root()["playerId"].AsString();
    EXPECT_EQ(Post(id, "setScore", 12, season, '-').body, "12");
    EXPECT_THAT(Ranking(Bucket(me)), testing::Contains("Guest_7:12"));
    EXPECT_EQ(Post(me, "setScore", 100, season, '-').status, 403) << "a player with a device stays its own";
}

INSTANTIATE_TEST_SUITE_P(Backend, LeagueTest, Testing::kServerBackends, Testing::BackendName);

}  // namespace
}  // namespace Vantor
