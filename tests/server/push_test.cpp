/*
 * Checks the push routes of a backend by posting to them as two devices and then looking at the
 * answers or the database. The fixture starts a backend on a test database and opens a session for
 * both devices before a test body runs. Outcomes are read back, and notifications queued, through
 * a second handle on the same database.
 */
#include <gmock/gmock.h>

#include "server/backend.h"
#include "server/routes.h"
#include "tests/server/asking.h"
#include "tests/server/databases.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using namespace Server;
using testing::ElementsAre;

// Each test runs on each backend.
struct PushTest : testing::TestWithParam<std::string> {
    // Runs once the members below are built, so the backend already answers when both devices ask
    // for their sessions.
    PushTest() {
        for (const char device : {'1', '2'}) EXPECT_EQ(Ask("POST /profiles/session", "{}", device).status, 200);
    }

    Reply Ask(const std::string& route, std::string body = "{}", char device = '1') {
        return Testing::Ask(backend, route, std::move(body), std::string(64, device));
    }

    std::vector<std::string> Outcomes() {
        std::vector<std::string> names;
        database.Read([&](Sql& db) {
            for (const auto& row : db.Query("SELECT name FROM push_outcomes WHERE player = 'ann' ORDER BY id")) {
                names.push_back(row.Text(0));
            }
        });
        return names;
    }

    // Members are built in this order and destroyed in reverse: the options take their paths and
    // URL from the folder and the database above them, and both users of that database are gone
    // before it is.
    Testing::TemporaryFolder folder;
    Testing::TestDatabase testDatabase{GetParam()};
    BackendOptions options{.secret = "secret",
                           .dataFolder = folder / "data",
                           .bakedFolder = folder / "baked",
                           .database = testDatabase.Url(),
                           .clock = [] { return std::int64_t{1'000'000}; }};
    Backend backend{options};
    Database database{testDatabase.Url(), folder / "data"};
};

TEST_P(PushTest, OutcomesAreRecordedAUniqueOneOnceAndOnlyByThePlayersOwnDevice) {
    for (const char* body : {R"({"name": "LevelWin", "unique": false})", R"({"name": "LevelWin_UQ", "unique": true})",
                             R"({"name": "LevelWin_UQ", "unique": true})", R"({"name": "CoinsSpent", "unique": false,
                             "value": 50})"}) {
        EXPECT_EQ(Ask("POST /game/push/ann/outcomes", body).status, 200) << body;
    }
    // Four posts leave three rows, because the second LevelWin_UQ is answered 200 but not recorded
    // again.
    EXPECT_THAT(Outcomes(), ElementsAre("LevelWin", "LevelWin_UQ", "CoinsSpent"));
    EXPECT_EQ(Ask("POST /game/push/ann/outcomes", R"({"name": "Payer", "unique": false})", '2').status, 403);
    EXPECT_EQ(Ask("POST /game/push/ann/tags", R"({"name": "Level", "value": "3"})", '2').status, 403);
    EXPECT_EQ(Ask("POST /game/push/ann/opened", "{}", '2').status, 403);
    EXPECT_EQ(Ask("POST /game/push/ann/tags", R"({"name": "", "value": "3"})").status, 400);
}

TEST_P(PushTest, TheGameIsOpenedByTheNewestNotificationAndTheOthersAreGone) {
    database.Write([](Sql& db) {
        QueueNotification(db, "ann", "Old news", R"({"store_open": ""})", 1);
        QueueNotification(db, "ann", "The wheel is ready", R"({"window_daily_spin": "", "store_open": ""})", 2);
    });
    EXPECT_EQ(Ask("POST /game/push/ann/opened").body,
              R"({"notification":{"text":"The wheel is ready","data":{"window_daily_spin":"","store_open":""}}})");
    EXPECT_EQ(Ask("POST /game/push/ann/opened").body, "{}");
    // Data has to be a JSON object whose values are strings: an array, a number as a value and
    // text that does not parse each make Write throw.
    for (const char* data : {"[]", R"({"window_daily_spin": 1})", "not json"}) {
        EXPECT_ANY_THROW(database.Write([&](Sql& db) { QueueNotification(db, "ann", "Hello", data, 3); })) << data;
    }
}

INSTANTIATE_TEST_SUITE_P(Backend, PushTest, Testing::kServerBackends, Testing::BackendName);

}  // namespace
}  // namespace Vantor
