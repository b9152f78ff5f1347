#include <gmock/gmock.h>

#include "server/backend.h"
#include "shared/storage/compression.h"
#include "shared/storage/json_writer.h"
#include "shared/storage/sqlite.h"
#include "tests/server/databases.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using namespace Server;
namespace fs = std::filesystem;

constexpr char kStored[] = "live/1.0";

// A baked storage with board 5 alone, and the editor's requests to a server over it, on each backend.
struct BoardRoutesTest : testing::TestWithParam<std::string> {
    BoardRoutesTest() {
        const fs::path file = folder / "Boards.db";
        {
            SqliteDatabase boards(file, SqliteDatabase::Access::ReadWrite);
            boards.Execute("CREATE TABLE boards (id INTEGER PRIMARY KEY, data TEXT NOT NULL)");
            boards.Execute("INSERT INTO boards VALUES (5, ?)", {std::string(R"({"moves":5})")});
        }
        WriteFile(folder / "baked/storage" / kStored / "boards.bin", Compress(ReadFile(file)));
        WriteFile(folder / "baked/storage" / kStored / "versions.json", R"({"version":1,"fingerprint":"abc"})");
    }

    Reply Ask(const std::string& method, const std::string& path, std::string body = "",
              const std::string& secret = "secret") {
        return backend->Handle({method, path, {{"Authorization", secret}}, std::move(body)});
    }

    static std::string Saving(const std::string& id, const std::string& data) {
        return JsonWriter().BeginObject().Key("id").String(id).Key("data").String(data).EndObject().Text();
    }

    std::unique_ptr<Backend> Open(bool refuseSaves) {
        return std::make_unique<Backend>(BackendOptions{.secret = "secret",
                                                        .dataFolder = folder / "data",
                                                        .bakedFolder = folder / "baked",
                                                        .database = database.Url(),
                                                        .refuseBoardSaves = refuseSaves});
    }

    Testing::TemporaryFolder folder;
    Testing::TestDatabase database{GetParam()};
    std::unique_ptr<Backend> backend = Open(false);
};

TEST_P(BoardRoutesTest, ReadsBakedBoardsAndBoardZeroAndRefusesTheRest) {
    EXPECT_EQ(Ask("GET", "/content-data/boards/5").body, R"({"data":"{\"moves\":5}"})");
    // The editor's fetch address begins with the base address's own slash.
    EXPECT_EQ(Ask("GET", "//content-data/boards/5").status, 200);
    EXPECT_EQ(Ask("GET", "/content-data/boards/0").body, R"({"data":"{}"})");
    EXPECT_EQ(Ask("GET", "/content-data/boards/6").status, 400);
    for (const char* id : {"5a", "%205", "5.0", "0x5", "-", "99999999999"}) {
        EXPECT_EQ(Ask("GET", std::string("/content-data/boards/") + id).status, 400) << id;
        EXPECT_EQ(Ask("POST", std::string("/content-data/boards/") + id, Saving(id, "{}")).status, 400) << id;
    }
    for (const std::string& secret : {std::string(), std::string("secret "), std::string("other")}) {
        EXPECT_EQ(Ask("GET", "/content-data/boards/5", "", secret).status, 401) << secret;
        EXPECT_EQ(Ask("POST", "/5", Saving("5", "{}"), secret).status, 401) << secret;
    }
}

TEST_P(BoardRoutesTest, ASavedBoardIsReadBackAndServedToTheGameWithANewFingerprint) {
    const std::string versions = Ask("GET", std::string("/storage/") + kStored + "/versions.json").body;
    EXPECT_EQ(Ask("POST", "/5", Saving("5", R"({"moves":9})")).body, R"({"id":"5"})");
    EXPECT_EQ(Ask("POST", "/content-data/boards/-3", Saving("-3", R"({"moves":2})")).status, 200);
    EXPECT_EQ(Ask("GET", "/content-data/boards/5").body, R"({"data":"{\"moves\":9}"})");
    EXPECT_EQ(Ask("GET", "/content-data/boards/-3").body, R"({"data":"{\"moves\":2}"})");

    // What the game downloads at its next start holds the saved board in place of the baked one.
    const std::string packed = Ask("GET", std::string("/storage/") + kStored + "/boards.bin").body;
    WriteFile(folder / "served.db", Decompress(packed));
    SqliteDatabase served(folder / "served.db", SqliteDatabase::Access::ReadOnly);
    const auto rows = served.Query("SELECT id, data FROM boards ORDER BY id");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].Integer(0), -3);
    EXPECT_EQ(rows[1].Text(1), R"({"moves":9})");
    const std::string changed = Ask("GET", std::string("/storage/") + kStored + "/versions.json").body;
    EXPECT_NE(changed, versions);
    EXPECT_THAT(changed, testing::HasSubstr(R"("version":1)"));
}

TEST_P(BoardRoutesTest, BadSavesAndRefusedSavesKeepNothing) {
    for (const std::string& body : {Saving("6", "{}"), Saving("5", "{not json"), Saving("5", R"({"moves":"many"})"),
                                    std::string(R"({"id":"5"})"), std::string("[]")}) {
        EXPECT_EQ(Ask("POST", "/5", body).status, 400) << body;
    }
    backend = Open(true);
    EXPECT_EQ(Ask("POST", "/5", Saving("5", R"({"moves":9})")).body, "null");
    EXPECT_EQ(Ask("GET", "/content-data/boards/5").body, R"({"data":"{\"moves\":5}"})");
    EXPECT_EQ(Ask("GET", std::string("/storage/") + kStored + "/versions.json").body,
              R"({"version":1,"fingerprint":"abc"})");
}

INSTANTIATE_TEST_SUITE_P(Backend, BoardRoutesTest, Testing::kServerBackends, Testing::BackendName);

}  // namespace
}  // namespace Vantor
