/*
 * Checks the backend's promises by handing requests straight to `Handle` and reading the replies,
 * with no network between. The fixture gives each parameterised test a folder, a database of the
 * backend under test and a `Backend` over both, and a device is known only by its token, so most
 * tests first join a device and then try what it and others may do. State lives in the database
 * and the folders, so later steps in a test depend on the requests before them. The plain tests at
 * the end leave the database address out and work on the `server.db` file in the data folder,
 * closing and reopening the backend around changes made to that file.
 */
#include "server/backend.h"

#include <gmock/gmock.h>

#include "shared/encoding.h"
#include "tests/server/asking.h"
#include "tests/server/databases.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

namespace Vantor {
namespace {

using namespace Server;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Each test runs on each backend.
struct BackendTest : testing::TestWithParam<std::string> {
    // A device is named by the digit that its token repeats.
    Reply Ask(const std::string& route, std::string body = "{}", char device = '1') {
        // The token is 64 copies of one character: device '2' sends "222…2". The secret is added
        // by `Testing::Ask`, so a test that wants a request without it calls `backend.Handle`
        // itself.
        return Testing::Ask(backend, route, std::move(body), std::string(64, device));
    }

    // Makes the device's profile the first time and returns the same id on later calls, so it also
    // serves to look an id up. A device that never joined stays unknown to the server, and several
    // tests use '3' for that.
    std::string Join(char device) {
        return JsonDocument::Parse(Ask("POST /profiles/session", "{}", device).body).Root()["playerId"].AsString();
    }

    // Links a friend network id to the device's profile, as signing in to the network does.
    void SignInToFriends(char device, const std::string& networkId) {
        // The profile must exist before the row that names it. The row is written through a second
        // connection to the same database, past the backend's routes, because the sign-in route
        // refuses "Facebook" as a provider.
        const std::string profile = Join(device);
        Database(database.Url(), folder / "data").Write([&](Sql& db) {
            db.Execute("INSERT INTO sign_ins VALUES ('Facebook', ?, ?)", {networkId, profile});
        });
    }

    // The order of these members matters: the backend is built from the folder and the database,
    // so both must come before it, and it is destroyed before either of them.
    Testing::TemporaryFolder folder;
    Testing::TestDatabase database{GetParam()};
    Backend backend{{"secret", folder / "data", folder / "baked", database.Url()}};
    const std::string signIn = R"({"provider": "SIWA", "networkId": "1001"})";
};

TEST_P(BackendTest, RefusesStrangersAndPathsOutOfItsTree) {
    // The link made below points from the served tree to the database file, so a check that looked
    // only at the text of a path would let it through.
    WriteFile(folder / "baked/storage/live/versions.json", "{}");
    WriteFile(folder / "baked/pages/help.html", "help");
    std::filesystem::create_symlink(folder / "data/server.db", folder / "baked/storage/link");

    // Doubled slashes count as one, so this finds the same file as the plain path.
    EXPECT_EQ(Ask("GET //storage/live//versions.json").status, 200);
    // A page needs no secret and is asked for without its ".html"; a file under storage needs the
    // secret, as the next line shows.
    EXPECT_EQ(backend.Handle({.target = "/pages/help"}).body, "help");
    EXPECT_EQ(backend.Handle({.target = "/storage/live/versions.json"}).status, 401);
    // The secret is compared exactly: one trailing space is enough to be refused.
    EXPECT_EQ(backend.Handle({.target = "/game/time", .headers = {{"Authorization", "secret "}}}).status, 401);
    // Ways out of the storage folder: dots, escaped dots and slashes, an absolute path (which
    // would replace the folder if joined to it with `std::filesystem`), and a link. The last,
    // "live", is a folder and not a file. All get the same 404, which does not tell whether
    // anything is there.
    for (const std::string& path :
         {std::string("../../data/server.db"), std::string("%2e%2e%2f..%2fdata%2fserver.db"),
          EscapeUrl((folder / "data/server.db").string()), std::string("link"), std::string("live")}) {
        EXPECT_EQ(Ask("GET /storage/" + path).status, 404) << path;
    }
    // Escaped control characters (NUL, newline, DEL and 0x1F) make the request itself bad, so the
    // answer is 400 and not 404.
    for (const char* path : {"/pages/help.html%00", "/pages/help%0a", "/pages/help%7F", "/pages/a%1fb/help"}) {
        EXPECT_EQ(backend.Handle({.target = path}).status, 400) << path;
    }
    // With an empty secret the backend is not even constructed.
    EXPECT_THROW(Backend({"", folder / "other"}), std::invalid_argument);
}

// The operator's scraper holds no secret; on a player's machine, where any local user reaches the game's own server,
// the counts of the player's requests are theirs alone.
TEST_P(BackendTest, TheMetricsNeedTheSecretWhereTheServerSaysSo) {
    const Request scrape{.target = "/metrics"};
    EXPECT_EQ(backend.Handle(scrape).status, 200);
    // A second backend, since the setting is fixed at construction. Only the metrics change with
    // it: the health route still answers without the secret.
    const Backend own({.secret = "secret",
                       .dataFolder = folder / "own",
                       .bakedFolder = folder / "baked",
                       .database = database.Url(),
                       .metricsNeedSecret = true});
    EXPECT_EQ(own.Handle(scrape).status, 401);
    EXPECT_EQ(own.Handle({.target = "/health"}).status, 200);
    const Reply scraped = own.Handle({.target = "/metrics", .headers = {{"Authorization", "secret"}}});
    EXPECT_EQ(scraped.status, 200);
    EXPECT_THAT(scraped.body, HasSubstr("carpool_http_requests_total"));
}

TEST_P(BackendTest, AProfileOpensOnlyToItsDeviceOrALinkedSignIn) {
    const std::string profile = "/profiles/" + Join('1');
    // Joining again must give the same profile, or a device would lose its progress at each
    // launch.
    EXPECT_EQ("/profiles/" + Join('1'), profile);
    Join('2');
    for (const std::string& route :
         {"GET " + profile + "/data", "PUT " + profile + "/data", "POST " + profile + "/link",
          "POST " + profile + "/unlink", "POST " + profile + "/name", "POST " + profile + "/resolve"}) {
        EXPECT_EQ(Ask(route, signIn, '2').status, 403) << route;
    }
    // The sign-in is not linked to any profile yet, so there is nothing to restore: 204, not an
    // error. Once it is linked, the same request from device '2' returns the profile.
    EXPECT_EQ(Ask("POST /profiles/restore", signIn, '2').status, 204);
    Ask("POST " + profile + "/link", signIn);
    // Device '3' has never joined, and a linked sign-in alone does not let it restore.
    EXPECT_EQ(Ask("POST /profiles/restore", signIn, '3').status, 403);
    // The backslashes are part of the expected text, as this is a raw string: the links come back
    // as JSON written inside a JSON string.
    EXPECT_THAT(Ask("POST /profiles/restore", signIn, '2').body, HasSubstr(R"({\"SIWA\":\"1001\"})"));
    // The same request got 403 above; the restore is what opened the profile to device '2'.
    EXPECT_EQ(Ask("GET " + profile + "/data", "", '2').status, 200);
}

// Anyone may learn a simulated provider's id; only the devices that got its proof may sign in with it.
TEST_P(BackendTest, ASimulatedProvidersSignInNeedsTheProofThatCameWithIt) {
    const std::string profile = "/profiles/" + Join('1');
    Join('2');
    for (const char* provider : {"ZEB", "Custom", "GooglePlay", "GameCenter", "GameCircle", "KRS_ID"}) {
        const Reply given = Ask("POST /profiles/sign-ins", fmt::format(R"({{"provider": "{}"}})", provider));
        ASSERT_EQ(given.status, 200) << provider << given.body;
        const JsonDocument answer = JsonDocument::Parse(given.body);
        // Left without its closing brace on purpose, so that either "}" or the proof and a brace
        // can be added.
        const std::string bare =
            fmt::format(R"({{"provider": "{}", "networkId": "{}")", provider, answer.Root()["networkId"].AsString());
        const std::string proof = answer.Root()["proof"].AsString();
        const auto withProof = [&](const std::string& given) { return bare + R"(, "proof": ")" + given + R"("})"; };
        // A proof of the right length that can never equal the real one, as the last character
        // always differs: a proof ending in 1 gives "0…02", and one ending in 7 gives "0…01".
        const std::string wrong = std::string(proof.size() - 1, '0') + (proof.back() == '1' ? "2" : "1");
        // No proof, a wrong one of the same length, and the real one without its first character.
        // The last would pass if only the end were compared.
        for (const std::string& signIn : {bare + "}", withProof(wrong), withProof(proof.substr(1))}) {
            EXPECT_EQ(Ask("POST " + profile + "/link", signIn).status, 403) << signIn;
        }
        const std::string proven = withProof(proof);
        EXPECT_EQ(Ask("POST " + profile + "/link", proven).status, 200) << provider;
        // The sign-in is linked by now, and still its id alone restores nothing.
        EXPECT_EQ(Ask("POST /profiles/restore", bare + "}", '2').status, 403) << provider;
        // "/profiles/" has 10 characters, so the rest is the bare profile id.
        EXPECT_THAT(Ask("POST /profiles/restore", proven, '2').body, HasSubstr(profile.substr(10))) << provider;
    }
    // The route gives out ids only for the simulated providers, so real ones are refused just as
    // an unknown name is.
    for (const char* provider : {"Facebook", "SIWA", "Nobody"}) {
        EXPECT_EQ(Ask("POST /profiles/sign-ins", fmt::format(R"({{"provider": "{}"}})", provider)).status, 400);
    }
    EXPECT_EQ(Ask("POST /profiles/sign-ins", R"({"provider": "Custom"})", '3').status, 403) << "an unknown device";
}

TEST_P(BackendTest, AWriteOverAnotherDevicesUnreadOneIsAConflict) {
    const std::string profile = "/profiles/" + Join('1');
    Join('2');
    Ask("POST " + profile + "/link", signIn);
    Ask("POST /profiles/restore", signIn, '2');
    // The data saved is the device's own digit, so a later read shows whose write was kept.
    const auto write = [&](char device, int revision) {
        return Ask("PUT " + profile + "/data", fmt::format(R"({{"data": "{}", "revision": {}}})", device, revision),
                   device)
            .status;
    };
    // Both writes name revision 0, and both count, so the profile stands at revision 2. A device
    // may write over its own last save with an old revision, because it cannot tell a lost answer
    // from a lost request.
    EXPECT_EQ(write('1', 0), 200);
    EXPECT_EQ(write('1', 0), 200) << "the first answer may have been lost";
    // Device '2' names revision 1 while the last write, revision 2, is by device '1': it has not
    // seen that save and must not replace it. Naming 2 succeeds below, and then device '1' is the
    // one that is behind.
    EXPECT_EQ(write('2', 1), 409);
    EXPECT_EQ(Ask("GET " + profile + "/data").body, R"({"data":"1","revision":2})");
    EXPECT_EQ(write('2', 2), 200);
    EXPECT_EQ(write('1', 2), 409);
}

TEST_P(BackendTest, BadBodiesChangeNothing) {
    const std::string data = "PUT /profiles/" + Join('1') + "/data";
    // Each row is wrong in one way. The 100,000 open brackets would exhaust the stack of a parser
    // that recursed without a limit. The long text is 4 × 1,048,576 + 1 = 4,194,305 bytes and gets
    // 413, where the malformed bodies get 400.
    const struct {
        std::string route;
        std::string body;
        int status;
    } cases[] = {
        {data, R"({"data": "cut)", 400},
        {data, R"({"data": 5, "revision": 0})", 400},
        {data, std::string(100'000, '['), 400},
        {data, R"({"revision": 0, "data": ")" + std::string((4 << 20) + 1, 'x') + "\"}", 413},
        {"POST /profiles/restore", R"({"provider": "Nobody", "networkId": "1"})", 400},
        {"POST /game/levels/a/", R"({"level": "twelve"})", 400},
    };
    // Only the first 40 characters are printed, or a failure would put megabytes in the log.
    for (const auto& c : cases) EXPECT_EQ(Ask(c.route, c.body).status, c.status) << c.body.substr(0, 40);
    // A token of the right length is still refused when it is made of the letter x.
    EXPECT_EQ(Ask("POST /profiles/session", "{}", 'x').status, 400);
    // Cutting "PUT" off the route leaves the path to read from. Empty data at revision 0 is how a
    // new profile starts, so none of the refused writes left a trace.
    EXPECT_EQ(Ask("GET" + data.substr(3)).body, R"({"data":"","revision":0})");
}

// PostgreSQL keeps no NUL and nothing but UTF-8: each backend refuses such a text before it stores anything, so that
// an acknowledged save always reads back as it was sent.
TEST_P(BackendTest, ATextIsKeptAsItWasSentOrRefusedBeforeAnythingIsStored) {
    const std::string profile = "/profiles/" + Join('1');
    // In a raw string the escapes reach the server as typed, and its JSON parser has to decode
    // them. The last two are a surrogate pair for one character: 0x10000 + 0x3D × 0x400 + 0x297 =
    // 0x1F697, which is what the check below expects.
    const std::string kept = R"(za\u017c\u00f3\u0142\u0107 \"\\ \ud83d\ude97)";
    ASSERT_EQ(Ask("PUT " + profile + "/data", R"({"revision": 0, "data": ")" + kept + "\"}").status, 200);
    const std::string stored = Ask("GET " + profile + "/data").body;
    EXPECT_EQ(JsonDocument::Parse(stored).Root()["data"].AsString(), "za\u017c\u00f3\u0142\u0107 \"\\ \U0001F697");

    // NUL comes as a JSON escape; in the paths, %C0%80 is an overlong form of NUL and %FF is a
    // byte that UTF-8 never uses. The first row names revision 1, the current one, so that its
    // refusal is due to the text and not to a conflict.
    const struct {
        std::string route;
        std::string body;
    } refused[] = {
        {"PUT " + profile + "/data", R"({"revision": 1, "data": "a\u0000b"})"},
        {"POST " + profile + "/name", R"({"name": "a\u0000b"})"},
        {"GET /profiles/%C0%80/data", ""},
        {"GET /profiles/%FF/data", ""},
        {"PUT /game/abtest/%FF/", R"({"id": 9})"},
        {"GET /game/messages/a?subchannel=%FF", ""},
        {"POST /game/messages/a", R"({"type": "Re\u0000ward", "subchannel": "$Rewards", "body": {}})"},
    };
    for (const auto& c : refused) EXPECT_EQ(Ask(c.route, c.body).status, 400) << c.route << " " << c.body;
    // The whole reply is compared, so the revision must not have moved either.
    EXPECT_EQ(Ask("GET " + profile + "/data").body, stored) << "unchanged";
    EXPECT_EQ(Ask("GET /game/messages/a").body, "[]");
    EXPECT_EQ(Ask("POST /profiles/session", R"({"name": "Ann", "country": "P\u0000L"})", '2').status, 400);
}

// The leagues show a profile's name to every player.
TEST_P(BackendTest, AProfilesNameKeepsTheRuleOfEveryNameThatOthersSee) {
    const std::string rename = "POST /profiles/" + Join('1') + "/name";
    // The values keep their JSON quotes, as they are pasted into the body whole. Besides empty and
    // blank names they hold control characters, marks that change the direction of text, a name of
    // 25 characters, and characters that show as nothing, such as U+200B and U+3164.
    for (const char* name : {R"("")", R"("  ")", R"("a\u0000b")", R"("a\nb")", R"("\u202Eevil")", R"("a\u2066b")",
                             R"("twenty-five characters...")", R"("\u00a0")", R"("\u3000\u2000")", R"("\u200b")",
                             R"("\u3164")", R"("\ufeff")"}) {
        const std::string body = fmt::format(R"({{"name": {}}})", name);
        EXPECT_EQ(Ask(rename, body).status, 400) << name;
        // Device '2' has no profile yet, so this checks the name at creation, and the line above
        // checks it at renaming.
        EXPECT_EQ(Ask("POST /profiles/session", body, '2').status, 400) << name;
    }
    EXPECT_EQ(Ask(rename, R"({"name": "Zo\u00eb \u5c0f\u660e"})").status, 200);
    // Joining without a name keeps the one that was set, and the reply holds the letters
    // themselves, not their escapes.
    EXPECT_THAT(Ask("POST /profiles/session").body, HasSubstr("\"name\":\"Zo\u00eb \u5c0f\u660e\""));
}

// A country is shown beside the name to anyone, so only a code of the list is kept; a device whose locale gives
// something else still gets its profile. Each new profile is a row that the leagues list: an address makes some a
// minute.
TEST_P(BackendTest, ANewProfileKeepsOnlyACountryCodeAndAnAddressMakesSomeAMinute) {
    // 1,000,020 is 60 × 16,667. Starting on the minute keeps all requests before the clock moves
    // within one minute. The backend's clock reads this variable by reference, so adding to it
    // moves the server's time.
    std::int64_t now = 1'000'020;  // a minute begins
    const Backend limited({.secret = "secret",
                           .dataFolder = folder / "own",
                           .bakedFolder = folder / "baked",
                           .database = database.Url(),
                           .clock = [&now] { return now; }});
    // The token is the device's number padded with zeros to 64 digits, which gives far more
    // devices than the one repeated digit of the fixture's `Ask`.
    const auto start = [&](int device, const std::string& body, const char* address = "10.0.0.1") {
        return limited.Handle({"POST",
                               "/profiles/session",
                               {{"Authorization", "secret"}, {"X-Device-Token", fmt::format("{:064}", device)}},
                               body,
                               address});
    };
    // Codes are matched as sent: "pl" is not turned into "PL" but dropped, and the profile is made
    // with an empty country.
    const struct {
        const char* sent;
        const char* kept;
    } countries[] = {{R"("PL")", "PL"}, {R"("FR")", "FR"},     {R"("pl")", ""}, {R"("419")", ""},
                     {R"("PL\n")", ""}, {R"("\u202EPL")", ""}, {R"("")", ""}};
    int device = 0;
    // These seven make devices 1 to 7, and they count towards the limit. The loop after them goes
    // on to 120, so the next new device, the 121st, is the first to be refused.
    for (const auto& c : countries) {
        const Reply reply = start(++device, fmt::format(R"({{"country": {}}})", c.sent));
        EXPECT_EQ(reply.status, 200) << c.sent;
        EXPECT_THAT(reply.body, HasSubstr(fmt::format(R"("country":"{}")", c.kept))) << c.sent;
    }
    while (device < 120) EXPECT_EQ(start(++device, "{}").status, 200) << device;
    EXPECT_EQ(start(++device, "{}").status, 429);
    // The device number is not raised here: 121 was just refused, and from another address it gets
    // its profile.
    EXPECT_EQ(start(device, "{}", "10.0.0.2").status, 200) << "another address";
    // Only new profiles count, so device 1 can still join from the address that has used up its
    // minute.
    EXPECT_EQ(start(1, "{}").status, 200) << "a device that has its profile";
    now += 60;
    EXPECT_EQ(start(++device, "{}").status, 200) << "the next minute";
}

TEST_P(BackendTest, KeepsLevelsTestsAndMessagesByPlayer) {
    // The slash and the quote in this id test both the decoding of the path and the handling of
    // the text in the database.
    SignInToFriends('1', "a/'b");
    Ask("POST /game/levels/a%2F'b/", R"({"level": "12"})");
    // The unknown "c" is left out, and the id that is asked for twice is answered once.
    EXPECT_EQ(Ask("POST /game/levels/", R"({"ids": "c,a/'b,a/'b"})").body, R"([{"Id":"a/'b","Level":"12"}])");
    Ask("PUT /game/abtest/a/", R"({"id": 9})");
    // The two bodies are joined: "9" for the stored test and "-1" for a player who has none.
    EXPECT_EQ(Ask("GET /game/abtest/a/").body + Ask("GET /game/abtest/b/").body, "9-1");

    Ask("POST /game/messages/a", R"({"type": "Reward", "subchannel": "$Rewards", "body": {"coins": 5}})");
    // The message belongs to "a", so an acknowledgement under "b" must not remove it, although the
    // number is right. The read with the subchannel below still finds it.
    Ask("POST /game/messages/b/ack", R"({"ids": ["1"]})");
    EXPECT_EQ(Ask("GET /game/messages/a?subchannel=other").body, "[]");
    EXPECT_THAT(Ask("GET /game/messages/a?subchannel=%24Rewards").body, HasSubstr(R"("body":{"coins":5})"));
    // "7" was never sent; an unknown number does not stop "1" from being removed.
    Ask("POST /game/messages/a/ack", R"({"ids": ["1", "7"]})");
    EXPECT_EQ(Ask("GET /game/messages/a").body, "[]");
    // The game acknowledges a compensation again when it never heard the first answer.
    EXPECT_EQ(Ask("POST /game/messages/a/ack", R"({"ids": ["1"]})").body, "{}");
}

TEST_P(BackendTest, APlayersIdServesOnlyTheProfileThatWroteUnderItFirst) {
    const std::string profile = "/profiles/" + Join('1');
    SignInToFriends('1', "a");
    Join('2');
    // These three writes claim the id "a" for the first device's profile, in levels, tests and
    // messages alike.
    Ask("POST /game/levels/a/", R"({"level": "12"})");
    Ask("PUT /game/abtest/a/", R"({"id": 9})");
    Ask("POST /game/messages/a", R"({"type": "Reward", "body": {}})");
    const std::string routes[] = {"POST /game/levels/a/", "GET /game/abtest/a/",   "PUT /game/abtest/a/",
                                  "GET /game/messages/a", "POST /game/messages/a", "POST /game/messages/a/ack"};
    // One body with the fields of all the routes, so that a refusal comes from who is asking and
    // not from a field left out.
    const std::string body = R"({"level": "999", "id": 1, "type": "Reward", "body": {}, "ids": ["1"]})";
    for (const std::string& route : routes) {
        EXPECT_EQ(Ask(route, body, '2').status, 403) << route;
        EXPECT_EQ(Ask(route, body, '3').status, 403) << route << " from an unknown device";
    }
    // Any device that has joined may read levels by id, as a friends list does. The level is still
    // 12, not the 999 that the refused writes carried.
    EXPECT_EQ(Ask("POST /game/levels/", R"({"ids": "a"})", '2').body, R"([{"Id":"a","Level":"12"}])");
    EXPECT_EQ(Ask("POST /game/levels/", R"({"ids": "a"})", '3').status, 403);
    // The message is still there, so the refused acknowledgements removed nothing.
    EXPECT_THAT(Ask("GET /game/messages/a").body, HasSubstr("Reward"));

    Ask("POST " + profile + "/link", signIn);
    Ask("POST /profiles/restore", signIn, '2');
    EXPECT_EQ(Ask("GET /game/abtest/a/", "", '2').body, "9") << "a restored device acts for its profile";
}

TEST_P(BackendTest, AsksForAFriendListsLevelsInOneGo) {
    SignInToFriends('1', "p7");
    Ask("POST /game/levels/p7/", R"({"level": "3"})");
    // "p0" and the 499 ids added by the loop make 500, the most that one request may ask for;
    // "p500" below is one too many.
    std::string ids = "p0";
    for (int i = 1; i < 500; ++i) ids += fmt::format(",p{}", i);
    EXPECT_EQ(Ask("POST /game/levels/", fmt::format(R"({{"ids": "{}"}})", ids)).body, R"([{"Id":"p7","Level":"3"}])");
    EXPECT_EQ(Ask("POST /game/levels/", fmt::format(R"({{"ids": "{},p500"}})", ids)).status, 400);
}

TEST_P(BackendTest, ServesFeaturesFromItsFolder) {
    const std::string player = "GET /features/carpool/a/4";
    // Before any feature file exists, the answer is an error text and not an empty list.
    EXPECT_EQ(Ask(player + "/configs").body, R"({"error":"no data found"})");
    WriteFile(folder / "data/features/A.json", R"([{"id": 1}, {}])");
    WriteFile(folder / "data/features/B.json", "[{}, {}]");
    // "C" has no file and is left out without an error.
    EXPECT_EQ(Ask(player + "/configs?features=A,C").body, R"([{"A":[{"id":1},{}]}])");
    EXPECT_EQ(Ask(player + "/configs/B").body, "[{},{}]");

    // The identifiers must change with a file's content, here only an id from 1 to 2, with the
    // name and the length the same.
    const std::string identifiers = Ask(player + "/identifiers").body;
    WriteFile(folder / "data/features/A.json", R"([{"id": 2}, {}])");
    EXPECT_NE(Ask(player + "/identifiers").body, identifiers);

    // Made before the files are broken, so that it catches the errors logged while they are read.
    // "A" is cut short and "C" is valid JSON but no list; "B" must still be served beside them.
    const Testing::LogCapture log;
    WriteFile(folder / "data/features/A.json", "[");
    WriteFile(folder / "data/features/C.json", R"({"not": "a list"})");
    EXPECT_EQ(Ask(player + "/configs").body, R"([{"B":[{},{}]}])");
    EXPECT_THAT(Ask(player + "/identifiers").body, testing::StartsWith(R"({"B":[)"));
    EXPECT_EQ(Ask(player + "/configs/A").status, 404);
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("A.json")));
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("C.json")));
}

INSTANTIATE_TEST_SUITE_P(Backend, BackendTest, Testing::kServerBackends, Testing::BackendName);

// Also a database that another server, or a copy under another umask, left readable to others.
TEST(ServerDatabase, IsPrivateToTheServer) {
    const Testing::TemporaryFolder folder;
    fs::create_directories(folder / "data");
    fs::permissions(folder / "data", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    const BackendOptions options{"secret", folder / "data", folder / "baked"};
    const Request join{
        "POST", "/profiles/session", {{"Authorization", "secret"}, {"X-Device-Token", std::string(64, '1')}}, "{}"};
    const auto mode = [&](const std::string& name) {
        // An empty name leaves the path of the data folder itself, so one function covers the
        // folder and its files.
        return fs::status(folder / "data" / name).permissions() & fs::perms::all;
    };
    const auto expectPrivate = [&](const char* when) {
        EXPECT_EQ(mode(""), fs::perms::owner_all) << when;
        for (const char* file : {"server.db", "server.db-wal", "server.db-shm"}) {
            EXPECT_EQ(mode(file), fs::perms::owner_read | fs::perms::owner_write) << file << " " << when;
        }
    };
    // This backend stays alive to the end of the test: SQLite deletes the "-wal" and "-shm" files
    // when the last connection closes, and the checks read their modes. The join makes it write,
    // so that they exist.
    const Backend first(options);
    first.Handle(join);
    expectPrivate("made");

    const auto readable =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    for (const char* file : {"", "server.db", "server.db-wal", "server.db-shm"}) {
        // The folder also keeps its owner's execute bit, without which nothing in it could be
        // reached.
        fs::permissions(folder / "data" / file, file[0] == '\0' ? readable | fs::perms::owner_exec : readable);
    }
    const Backend second(options);
    second.Handle(join);
    expectPrivate("opened");
}

TEST(ServerDatabase, ADamagedFileIsSetAsideAndANewOneBegun) {
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
    } cases[] = {
        {"noise", [](std::string& bytes) { bytes.assign(bytes.size(), '\x5a'); }},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"flipped pages",
         [](std::string& bytes) {
             // Flips all bits of one byte in seven, starting after the first 4096 bytes. SQLite's
             // header lies in the first 100, so the file still looks like a database at first
             // sight.
             for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(~bytes[i]);
         }},
    };
    for (const auto& c : cases) {
        const Testing::TemporaryFolder folder;
        const BackendOptions options{"secret", folder / "data", folder / "baked"};
        const Request join{
            "POST", "/profiles/session", {{"Authorization", "secret"}, {"X-Device-Token", std::string(64, '1')}}, "{}"};
        // The temporary backend is gone at the end of this statement. Closing the last connection
        // moves SQLite's log into `server.db`, so the bytes read next are the whole database and
        // no log is left to repair the damage.
        const std::string first = Backend(options).Handle(join).body;
        std::string bytes = ReadFile(folder / "data/server.db");
        c.apply(bytes);
        WriteFile(folder / "data/server.db", bytes);

        const Testing::LogCapture log;
        const Backend restarted(options);
        EXPECT_EQ(restarted.Handle(join).status, 200) << c.damage;
        // A different reply from the same device shows that the profile was made anew.
        EXPECT_NE(restarted.Handle(join).body, first) << c.damage << ": a new profile";
        EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("server.db is damaged"))) << c.damage;
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder / "data")) {
            if (entry.path().filename().string().starts_with("server.db.damaged-")) kept.push_back(ReadFile(entry));
        }
        // Exactly one file was set aside, and it holds the damaged bytes unchanged, so that
        // something may still be recovered from it.
        EXPECT_THAT(kept, testing::ElementsAre(bytes)) << c.damage;
    }
}

TEST(ServerDatabase, ALostTableIsMadeAgainAndTheRestKept) {
    const Testing::TemporaryFolder folder;
    const BackendOptions options{"secret", folder / "data", folder / "baked"};
    const Request join{
        "POST", "/profiles/session", {{"Authorization", "secret"}, {"X-Device-Token", std::string(64, '1')}}, "{}"};
    const std::string first = Backend(options).Handle(join).body;
    // Done between two backends, while none has the file open.
    SqliteDatabase(folder / "data/server.db", SqliteDatabase::Access::ReadWrite).Execute("DROP TABLE levels");

    const Testing::LogCapture log;
    const Backend restarted(options);
    // The same reply as before the table was dropped: the profile survived, and the levels can be
    // asked for again. The empty log below shows that a lost table is not treated as damage.
    EXPECT_EQ(restarted.Handle(join).body, first);
    EXPECT_EQ(restarted.Handle({"POST", "/game/levels/", join.headers, R"({"ids": "a"})"}).body, "[]");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// A device whose profile's row is gone is told so, and not answered with a server fault.
TEST(ServerDatabase, ADeviceWhoseProfileIsGoneIsRefusedByName) {
    const Testing::TemporaryFolder folder;
    const BackendOptions options{"secret", folder / "data", folder / "baked"};
    const Request join{
        "POST", "/profiles/session", {{"Authorization", "secret"}, {"X-Device-Token", std::string(64, '1')}}, "{}"};
    const std::string id = JsonDocument::Parse(Backend(options).Handle(join).body).Root()["playerId"].AsString();
    // Only the profile's row goes. The server still knows which profile the device had, as the
    // reply names its id, so it neither makes a new one nor fails with a 500.
    SqliteDatabase(folder / "data/server.db", SqliteDatabase::Access::ReadWrite).Execute("DELETE FROM profiles");

    const Reply reply = Backend(options).Handle(join);
    EXPECT_EQ(reply.status, 400);
    EXPECT_THAT(reply.body, HasSubstr("the profile " + id + " is gone"));
}

}  // namespace
}  // namespace Vantor
