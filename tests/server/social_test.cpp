/*
 * Checks the social accounts, tokens, friends, requests and events that the backend serves, and
 * how an account guards a player's profile and level. Many tests go through Ask, which sends a
 * device token and a social token together, and start with Register, whose Person carries the
 * token for later calls. The backend's time stands still unless a test adds to now, so lifetimes
 * and waits are exact to the second. Tests that turn on the caller's address or on a missing
 * secret hand a Request to the backend themselves.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "server/backend.h"
#include "server/routes.h"
#include "shared/encoding.h"
#include "tests/server/asking.h"
#include "tests/server/databases.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using namespace Server;
using testing::HasSubstr;
using testing::Not;

struct Person {
    std::string id;
    std::string token;
};

// Each test runs on each backend.
struct SocialTest : testing::TestWithParam<std::string> {
    // The social token is sent in a header of its own even when it is empty, which stands for a
    // caller who is not signed in. The host is fixed because the links to pictures are built from
    // it.
    Reply Ask(const std::string& route, const std::string& token = "", std::string body = "{}", char device = '1') {
        return Testing::Ask(backend, route, std::move(body), std::string(64, device),
                            {{"Host", "game.test:8642"}, {"X-Social-Token", token}});
    }

    JsonDocument Json(const Reply& reply) {
        EXPECT_EQ(reply.status, 200) << reply.body;
        return JsonDocument::Parse(reply.body, "answer");
    }

    // The password follows from the name, "pass-Ann" for "Ann", so a test can sign in again
    // without being told it.
    Person Register(const std::string& name, int picture = 1) {
        const JsonDocument answer =
            Json(Ask("POST /social/accounts", "",
                     fmt::format(R"({{"name": "{}", "password": "pass-{}", "picture": {}}})", name, name, picture)));
        return {answer.Root()["id"].AsString(), answer.Root()["token"].AsString()};
    }

    // Makes the friendship straight in the database, without invitations. Names are found in
    // either case, "friend0" for Friend0, and an unknown one throws out of Write.
    void Befriend(const std::string& one, const std::string& other) {
        database.Write([&](Sql& db) { Server::Befriend(db, one, other); });
    }

    Testing::TemporaryFolder folder;
    Testing::TestDatabase testDatabase{GetParam()};
    // The clock below reads this through the fixture at each call, so adding to it moves the
    // backend's time. It comes before the backend, which could ask for the time while it is being
    // built.
    std::int64_t now = 1'000'000;
    BackendOptions options{.secret = "secret",
                           .dataFolder = folder / "data",
                           .bakedFolder = folder / "baked",
                           .database = testDatabase.Url(),
                           .socialTokenSeconds = 100,
                           .clock = [this] { return now; }};
    Backend backend{options};
    Database database{testDatabase.Url(), folder / "data"};
};

TEST_P(SocialTest, AccountsSignInWithTheirPasswordAndTokensExpire) {
    const Person ann = Register("Ann", 3);
    EXPECT_EQ(Ask("POST /social/accounts", "", R"({"name": "ANN", "password": "other"})").status, 409);
    EXPECT_EQ(Ask("POST /social/sessions", "", R"({"name": "ann", "password": "wrong"})").status, 403);
    for (const char* body :
         {R"({"name": "", "password": "long enough"})", R"({"name": "Bo", "password": "no"})",
          R"({"name": "a\u0007b", "password": "long enough"})", R"({"name": "Ann\u202E", "password": "long enough"})",
          R"({"name": "Twenty-five characters!!!", "password": "long enough"})",
          R"({"name": "\u00a0\u3000", "password": "long enough"})", R"({"name": "\u3164", "password": "long enough"})",
          R"({"name": "\u200b\ufeff", "password": "long enough"})"}) {
        EXPECT_EQ(Ask("POST /social/accounts", "", body).status, 400) << body;
    }

    const JsonDocument again = Json(Ask("POST /social/sessions", "", R"({"name": "ann", "password": "pass-Ann"})"));
    EXPECT_EQ(again.Root()["id"].AsString(), ann.id);
    const std::string second = again.Root()["token"].AsString();
    EXPECT_NE(second, ann.token);

    const JsonDocument me = Json(Ask("GET /social/me?fields=name,picture.width(100).height(100)", ann.token));
    EXPECT_EQ(me.Root()["name"].AsString(), "Ann");
    EXPECT_EQ(me.Root()["picture"]["data"]["url"].AsString(), "http://game.test:8642/social/pictures/3.png");

    // A refresh replaces the token; an expired or a replaced one opens nothing.
    now += 60;
    // Tokens last 100 s. The refreshed one is issued at +60 and is still good at +120, where the
    // one from the second sign-in, issued at +0, has run out and can no longer be refreshed
    // either.
    const std::string refreshed = Json(Ask("POST /social/token", ann.token)).Root()["token"].AsString();
    EXPECT_EQ(Ask("GET /social/me", ann.token).status, 403);
    now += 60;
    EXPECT_EQ(Ask("GET /social/me", second).status, 403);
    EXPECT_EQ(Ask("POST /social/token", second).status, 403);
    EXPECT_EQ(Ask("GET /social/me", refreshed).status, 200);
    EXPECT_EQ(Ask("GET /social/me", "").status, 403);
    EXPECT_EQ(Ask("DELETE /social/token", refreshed).status, 200);
    EXPECT_EQ(Ask("GET /social/me", refreshed).status, 403);
}

// A password cannot be guessed at the server's speed: each guess past the first few waits longer than the last. The
// wait falls on the guesser, so that a stranger who guesses cannot lock the owner out.
TEST_P(SocialTest, WrongPasswordsSlowDownTheGuesserAndNotTheOwner) {
    Register("Ann");
    Register("Bob");
    // Builds the request itself, because the waits depend on the caller's address, the last field
    // here, which Ask takes no argument for.
    const auto signIn = [&](const std::string& name, const std::string& password, const std::string& address) {
        Request request{"POST",
                        "/social/sessions",
                        {{"Authorization", "secret"}},
                        fmt::format(R"({{"name": "{}", "password": "{}"}})", name, password),
                        address};
        return backend.Handle(request).status;
    };
    for (int guess = 0; guess < 3; ++guess) EXPECT_EQ(signIn("ann", fmt::format("guess-{}", guess), "10.0.0.1"), 403);
    EXPECT_EQ(signIn("ann", "pass-Ann", "10.0.0.1"), 429) << "the guesser waits, whatever it sends";
    EXPECT_EQ(signIn("ann", "pass-Ann", "10.0.0.9"), 200) << "the owner, at another address, does not";
    // Goes on from the three failures above with waits of 2, 4 and 8 s. The try at +1 is refused;
    // the one at +2 is read as a wrong password and starts the next wait, which refuses +5 and
    // ends at +6; the last refuses +13 and lets +14 sign in. A refused try does not start the wait
    // again, or the try one second later would be refused too.
    const struct {
        std::int64_t wait;
        int status;
    } steps[] = {{1, 429}, {1, 403}, {3, 429}, {1, 403}, {7, 429}, {1, 200}};
    for (const auto& step : steps) {
        now += step.wait;
        EXPECT_EQ(signIn("ann", step.status == 200 ? "pass-Ann" : "wrong", "10.0.0.1"), step.status) << now;
    }
    EXPECT_EQ(signIn("ann", "wrong", "10.0.0.1"), 403) << "a sign-in forgives its account at its address";

    // An address that tries many accounts waits a little later, since players may share one.
    for (int guess = 0; guess < 10; ++guess) EXPECT_EQ(signIn(fmt::format("nobody{}", guess), "x", "10.0.0.2"), 403);
    EXPECT_EQ(signIn("bob", "pass-Bob", "10.0.0.2"), 429) << "the address waits, whichever account it asks for";
    EXPECT_EQ(signIn("bob", "pass-Bob", "10.0.0.3"), 200);

    // Only guesses at one account from very many addresses make its owner wait too.
    for (int address = 0; address < 33; ++address) {
        for (int guess = 0; guess < 3; ++guess) signIn("ann", "wrong", fmt::format("10.1.0.{}", address));
    }
    EXPECT_EQ(signIn("ann", "pass-Ann", "10.0.0.9"), 429) << "past the account's own ceiling";
    now += 24 * 60 * 60;
    EXPECT_EQ(signIn("ann", "pass-Ann", "10.0.0.9"), 200) << "a day without failures forgives the account";
    EXPECT_EQ(signIn("bob", "pass-Bob", "10.0.0.2"), 200) << "and the address";
}

// A name that looks like another is that name: nobody passes for somebody else. An account that an older server
// made, which has no skeleton yet, is held to it too, and keeps its name as it was typed.
TEST_P(SocialTest, NamesThatLookAlikeAreOneName) {
    Register("Ann");
    // The row goes in without a skeleton while the backend is already running, so the check for
    // names that look alike has to cope with such a row at that time and not just at the start.
    database.Write([&](Sql& db) {
        db.Execute(
            "INSERT INTO social_accounts (id, name, name_key, salt, password_hash, picture)"
            " VALUES ('older', 'Bob', 'bob', 'salt', 'hash', 1)");
    });
    for (const char* name : {"ANN", "\u0410nn", "\uff21nn", "A\u200bnn", "\u0412ob", "B\u043eb"}) {
        EXPECT_EQ(Ask("POST /social/accounts", "", fmt::format(R"({{"name": "{}", "password": "long enough"}})", name))
                      .status,
                  409)
            << name;
    }
    EXPECT_EQ(Json(Ask("GET /social/me?fields=name", Register("Anne").token)).Root()["name"].AsString(), "Anne");
    database.Read([&](Sql& db) {
        EXPECT_EQ(db.Query("SELECT name FROM social_accounts WHERE id = 'older'").at(0).Text(0), "Bob");
    });
}

// Players who share an address make a few accounts; a script that makes them by the thousand waits for the next hour.
TEST_P(SocialTest, AnAddressMakesAFewAccountsAnHour) {
    const auto make = [&](int player, const std::string& address) {
        return backend
            .Handle({"POST",
                     "/social/accounts",
                     {{"Authorization", "secret"}},
                     fmt::format(R"({{"name": "Player{}", "password": "long enough"}})", player),
                     address})
            .status;
    };
    // 19 accounts and the name that is taken use up 20 tries, so the 21st gets 429 although its
    // name is free.
    for (int player = 0; player < 19; ++player) EXPECT_EQ(make(player, "10.0.0.1"), 200) << player;
    EXPECT_EQ(make(0, "10.0.0.1"), 409) << "a name that is taken counts too";
    EXPECT_EQ(make(20, "10.0.0.1"), 429);
    EXPECT_EQ(make(21, "10.0.0.2"), 200) << "another address";
    now += 60 * 60;
    EXPECT_EQ(make(22, "10.0.0.1"), 200) << "the next hour";
}

// The stretched hash of a new account holds up nobody else: neither the database's lock, nor its connections, nor
// the cores. Saves are made alone and then beside accounts made as fast as 8 clients can, from addresses enough
// that none of them runs out of its allowance; each must go through without waiting for the lock.
TEST_P(SocialTest, AccountsMadeAtFullSpeedKeepADevicesSavesGoing) {
    const std::string token(64, 'd');
    const JsonDocument session = Json(Testing::Ask(backend, "POST /profiles/session", "{}", token));
    const std::string save = fmt::format("PUT /profiles/{}/data", session.Root()["playerId"].AsString());
    // The same body is sent for each save, revision 0 included, and each repeat has to be answered
    // 200 to count as a success below.
    const std::string data = fmt::format(R"({{"revision": 0, "data": "{}"}})", std::string(20'000, 's'));
    // A hundred saves, or as many as 20 s take: a save that waits for the database's lock may wait 10 s.
    const auto p99 = [&] {
        using Clock = std::chrono::steady_clock;
        std::vector<Clock::duration> waits;
        for (const auto until = Clock::now() + std::chrono::seconds(20); waits.size() < 100 && Clock::now() < until;) {
            const auto start = Clock::now();
            const int status = Testing::Ask(backend, save, data, token).status;
            waits.push_back(status == 200 ? Clock::now() - start : Clock::duration::max());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::sort(waits.begin(), waits.end());
        // Takes the place at 99% of the count, rounded up. For 100 saves that is (9900 + 99) / 100
        // - 1 = 98, the second longest wait, so a single failure, which sorts last as the longest
        // possible wait, is passed over and two are not. With fewer saves it is the longest wait.
        // The loop runs at least once, so there is a value to take.
        return waits[(waits.size() * 99 + 99) / 100 - 1];
    };
    const auto idle = p99();

    std::atomic<bool> stop = false;
    std::atomic<int> made = 0;
    std::vector<std::jthread> makers;
    for (int client = 0; client < 8; ++client) {
        makers.emplace_back([&, client] {
            for (int n = 0; n < 3000 && !stop; ++n) {
                // Ten accounts in a row share an address, which is under the allowance of 20. At n
                // = 2000 the last part of the address is back at 0 and the third goes from 0 to 1,
                // so no address is used for a second ten.
                const Request request{"POST",
                                      "/social/accounts",
                                      {{"Authorization", "secret"}},
                                      fmt::format(R"({{"name": "P{}x{}", "password": "long enough"}})", client, n),
                                      fmt::format("10.{}.{}.{}", client, n / 2000, n / 10 % 200)};
                if (backend.Handle(request).status == 200) ++made;
            }
        });
    }
    // Waits up to 10 s for eight accounts in all, so that the second measurement is taken while
    // accounts are being made.
    for (int waited = 0; made < 8 && waited < 1000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto busy = p99();
    stop = true;
    makers.clear();
    const auto ms = [](auto duration) { return std::chrono::duration<double, std::milli>(duration).count(); };
    std::printf("a save's p99: %.1f ms alone, %.1f ms beside %d accounts made\n", ms(idle),
                busy == std::chrono::steady_clock::duration::max() ? -1.0 : ms(busy), made.load());
    // Held up behind a hash, a save waits out the database's lock and fails; how fast it goes otherwise is for the
    // benchmarks, and depends on what else the machine is doing.
    EXPECT_NE(busy, std::chrono::steady_clock::duration::max()) << "a save failed beside the accounts being made";
    EXPECT_LT(busy, std::chrono::seconds(5));
}

TEST_P(SocialTest, FriendsComeInPagesWhoseLastHasNoPaging) {
    const Person ann = Register("Ann");
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back(Register(fmt::format("Friend{}", i)).id);
        Befriend("Ann", fmt::format("friend{}", i));
    }
    std::sort(expected.begin(), expected.end());

    std::vector<std::string> seen;
    std::string route = "GET /social/me/friends?fields=name&limit=4&after=";
    int pages = 0;
    // Leaving by the break skips the count, so it holds the pages that had paging: six friends at
    // four a page come as 4 and 2, and only the first is counted.
    for (;; ++pages) {
        const JsonDocument page = Json(Ask(route, ann.token));
        for (const JsonReader& person : page.Root()["data"].Items()) seen.push_back(person["id"].AsString());
        const auto paging = page.Root().Find("paging");
        if (!paging) break;
        route =
            "GET /social/me/friends?fields=name&limit=4&after=" + EscapeUrl((*paging)["cursors"]["after"].AsString());
    }
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(seen, expected);
    // 0 and 251 lie just outside the range, and the last value does not fit 64 bits. All are
    // refused rather than cut down to the nearest limit, while 250 is still accepted.
    for (const char* limit : {"x", "0", "251", "-1", "99999999999999999999"}) {
        EXPECT_EQ(Ask(fmt::format("GET /social/me/friends?limit={}", limit), ann.token).status, 400) << limit;
    }
    EXPECT_EQ(Ask("GET /social/me/friends?limit=250", ann.token).status, 200);
    EXPECT_EQ(Ask("GET /social/me/friends?after=%25%25", ann.token).status, 400);

    // A stranger sees none of Ann's friends, and Ann's friends see Ann.
    const Person stranger = Register("Stranger");
    EXPECT_THAT(Ask("GET /social/me/friends", stranger.token).body, Not(HasSubstr(expected[0])));
    EXPECT_THAT(Ask("GET /social/me/friends", ann.token).body, Not(HasSubstr(stranger.id)));
}

TEST_P(SocialTest, InvitationsBetweenTwoPlayersMakeThemFriends) {
    const Person ann = Register("Ann");
    const Person bob = Register("Bob");
    // An invitation from one side answers false and makes no friends yet; the one that comes back
    // answers true and makes the friendship for both.
    EXPECT_THAT(Ask("POST /social/me/invitations", ann.token, R"({"name": "bob"})").body, HasSubstr("false"));
    EXPECT_THAT(Ask("GET /social/me/friends", bob.token).body, Not(HasSubstr(ann.id)));
    EXPECT_THAT(Ask("POST /social/me/invitations", bob.token, R"({"name": "Ann"})").body, HasSubstr("true"));
    EXPECT_THAT(Ask("GET /social/me/friends", bob.token).body, HasSubstr(ann.id));
    EXPECT_THAT(Ask("GET /social/me/friends", ann.token).body, HasSubstr(bob.id));
    EXPECT_EQ(Ask("POST /social/me/invitations", ann.token, R"({"name": "Nobody"})").status, 404);
    EXPECT_EQ(Ask("POST /social/me/invitations", ann.token, R"({"name": "Ann"})").status, 404);
    EXPECT_THROW(Befriend("Ann", "Nobody"), std::invalid_argument);
}

TEST_P(SocialTest, RequestsReachFriendsAloneAndOnlyTheirRecipientReadsOrDeletesThem) {
    const Person ann = Register("Ann");
    const Person bob = Register("Bob");
    const Person eve = Register("Eve");
    Befriend("Ann", "Bob");

    // Eve is not a friend of Ann, so she is left out of the recipients without failing the
    // request, and the answer names those it did reach.
    const JsonDocument sent =
        Json(Ask("POST /social/me/apprequests", ann.token,
                 fmt::format(R"({{"message": "A life?", "data": "HEART_ASK", "to": ["{}", "{}"]}})", bob.id, eve.id)));
    ASSERT_EQ(sent.Root()["to"].Items().size(), 1U);
    EXPECT_EQ(sent.Root()["to"].Items()[0].AsString(), bob.id);
    Json(Ask("POST /social/me/apprequests", ann.token, fmt::format(R"({{"to": ["{}"]}})", bob.id)));

    const JsonDocument inbox = Json(Ask("GET /social/me/apprequests?fields=id,data,from,created_time", bob.token));
    const auto requests = inbox.Root()["data"].Items();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0]["data"].AsString(), "HEART_ASK");
    EXPECT_EQ(requests[0]["from"]["id"].AsString(), ann.id);
    // The clock's 1'000'000 s are 11 days and 49'600 s, which is 13:46:40 on 12 January.
    EXPECT_EQ(requests[0]["created_time"].AsString(), "1970-01-12T13:46:40+0000");
    EXPECT_FALSE(requests[1].Find("data"));
    EXPECT_FALSE(inbox.Root().Find("paging"));
    EXPECT_THAT(Ask("GET /social/me/apprequests", eve.token).body, HasSubstr(R"("data":[])"));
    EXPECT_THAT(Ask("GET /social/me/apprequests", ann.token).body, HasSubstr(R"("data":[])"));

    const std::string id = requests[0]["id"].AsString();
    for (const Person& other : {ann, eve}) EXPECT_EQ(Ask("DELETE /social/requests/" + id, other.token).status, 404);
    // The id decodes to "1 OR 1=1" and must match nothing; the delete after it shows that Bob's
    // request is still there.
    EXPECT_EQ(Ask("DELETE /social/requests/1%20OR%201=1", bob.token).status, 404);
    EXPECT_EQ(Ask("DELETE /social/requests/" + id, bob.token).status, 200);
    EXPECT_EQ(Ask("DELETE /social/requests/" + id, bob.token).status, 404);
    EXPECT_EQ(Json(Ask("GET /social/me/apprequests", bob.token)).Root()["data"].Items().size(), 1U);
}

TEST_P(SocialTest, EventsAndPurchasesAreRecordedForTheirPlayer) {
    const Person ann = Register("Ann");
    EXPECT_EQ(Ask("POST /social/me/events", ann.token, R"({"name": "fb_mobile_level_achieved", "value": 3})").status,
              200);
    EXPECT_EQ(Ask("POST /social/me/purchases", ann.token, R"({"amount": 4.99, "currency": "USD"})").status, 200);
    EXPECT_EQ(Ask("POST /social/me/events", ann.token, "[1]").status, 400);
    EXPECT_EQ(Ask("POST /social/me/events", "", R"({"name": "x"})").status, 403);
    database.Write([&](Sql& db) {
        const auto rows = db.Query("SELECT kind FROM social_events WHERE account = ? ORDER BY id", {ann.id});
        // Two rows show that the event refused with 400 left nothing behind. A failed ASSERT
        // leaves this lambda and not the test, which is enough to keep the next line from reading
        // a missing row.
        ASSERT_EQ(rows.size(), 2U);
        EXPECT_EQ(rows[1].Text(0), "purchase");
    });
}

// A friend knows the id, so the id alone must not open the profile that it is linked to.
TEST_P(SocialTest, TakingAProfileByTheNetworksIdNeedsThatAccountsToken) {
    const Person ann = Register("Ann");
    const Person bob = Register("Bob");
    const std::string profile = Json(Ask("POST /profiles/session", "", "{}", '1')).Root()["playerId"].AsString();
    Ask("POST /profiles/session", "", "{}", '2');
    // Device 1 holds the profile and Bob is signed in, yet linking Ann's id takes Ann's own token.
    // The same goes for device 2 when it restores the profile by that id.
    const std::string signIn = fmt::format(R"({{"provider": "Facebook", "networkId": "{}"}})", ann.id);
    EXPECT_EQ(Ask("POST /profiles/" + profile + "/link", bob.token, signIn, '1').status, 403);
    EXPECT_EQ(Ask("POST /profiles/" + profile + "/link", ann.token, signIn, '1').status, 200);
    for (const std::string& token : {std::string(), bob.token}) {
        EXPECT_EQ(Ask("POST /profiles/restore", token, signIn, '2').status, 403);
    }
    EXPECT_THAT(Ask("POST /profiles/restore", ann.token, signIn, '2').body, HasSubstr(profile));
}

// Every friend knows a player's id: only the profile that holds it as a sign-in posts levels under it.
TEST_P(SocialTest, AFriendCannotPostALevelUnderAnothersId) {
    const Person ann = Register("Ann");
    const Person bob = Register("Bob");
    Befriend("Ann", "Bob");
    const std::string annsProfile = Json(Ask("POST /profiles/session", "", "{}", '1')).Root()["playerId"].AsString();
    const std::string bobsProfile = Json(Ask("POST /profiles/session", "", "{}", '2')).Root()["playerId"].AsString();
    const auto link = [&](const std::string& profile, const Person& person, char device) {
        const std::string signIn = fmt::format(R"({{"provider": "Facebook", "networkId": "{}"}})", person.id);
        return Ask("POST /profiles/" + profile + "/link", person.token, signIn, device).status;
    };
    EXPECT_EQ(link(bobsProfile, bob, '2'), 200);
    EXPECT_EQ(Ask("POST /game/levels/" + ann.id, "", R"({"level": "999"})", '2').status, 403) << "before Ann posts";
    // Even the device that will be Ann's is refused until its profile is linked to her id, so
    // being the first to post a level claims nothing.
    EXPECT_EQ(Ask("POST /game/levels/" + ann.id, "", R"({"level": "4"})", '1').status, 403) << "before Ann links";
    EXPECT_EQ(link(annsProfile, ann, '1'), 200);
    EXPECT_EQ(Ask("POST /game/levels/" + ann.id, "", R"({"level": "4"})", '1').status, 200);
    EXPECT_EQ(Ask("POST /game/levels/" + ann.id, "", R"({"level": "999"})", '2').status, 403) << "after Ann posts";
    // Device 2 may read the level, and the 4 shows that the refused 999 changed nothing.
    EXPECT_EQ(Ask("POST /game/levels", "", fmt::format(R"({{"ids": "{}"}})", ann.id), '2').body,
              fmt::format(R"([{{"Id":"{}","Level":"4"}}])", ann.id));
}

TEST_P(SocialTest, PicturesNeedNoSecret) {
    WriteFile(folder / "baked/social/pictures/3.png", "picture");
    // Only the target is set, so no secret goes along, and the file is found under the baked
    // folder by the same path.
    EXPECT_EQ(backend.Handle({.target = "/social/pictures/3.png"}).body, "picture");
    EXPECT_EQ(backend.Handle({.target = "/social/me"}).status, 401);
}

INSTANTIATE_TEST_SUITE_P(Backend, SocialTest, Testing::kServerBackends, Testing::BackendName);

}  // namespace
}  // namespace Vantor
