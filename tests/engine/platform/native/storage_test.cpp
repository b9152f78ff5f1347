#include <gmock/gmock.h>

#include "engine/platform/headless/headless_platform.h"
#include "tests/support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Store, AFrameCommitsWhatChanged) {
    HeadlessPlatform platform;
    const auto folder = platform.Files().FullPath("");
    const std::string awkward("a'\0\xff\"", 5);
    platform.Store().SetString("'; DROP TABLE prefs", awkward);
    platform.Store().SetInt("coins", -7);
    platform.Store().SetFloat("gone", 0.1f);
    EXPECT_FALSE(SqliteStore(folder).Has("coins"));
    platform.EndFrame();
    EXPECT_EQ(SqliteStore(folder).GetFloat("gone"), 0.1f);
    platform.Store().Remove("gone");
    platform.EndFrame();

    const SqliteStore reopened(folder);
    EXPECT_THAT(reopened.Keys(), ElementsAre("'; DROP TABLE prefs", "coins"));
    EXPECT_EQ(reopened.GetString("'; DROP TABLE prefs"), awkward);
    EXPECT_EQ(reopened.GetInt("'; DROP TABLE prefs", 3), 3);
    EXPECT_EQ(reopened.GetInt("coins"), -7);
}

TEST(Store, AFailedCommitIsLoggedOnceAndMadeUpFor) {
    Testing::LogCapture log;
    HeadlessPlatform platform;
    platform.SetDiskFull(true);
    platform.Store().SetInt("coins", 5);
    platform.EndFrame();
    platform.EndFrame();
    EXPECT_EQ(log.errors.size(), 1u);

    platform.SetDiskFull(false);
    platform.EndFrame();
    EXPECT_EQ(SqliteStore(platform.Files().FullPath("")).GetInt("coins"), 5);
}

TEST(Store, ADamagedFileIsSetAside) {
    Testing::LogCapture log;
    const TemporaryFolder folder;
    const std::string rubbish(4096, 'x');
    WriteFile(folder / "prefs.sqlite", rubbish);
    SqliteStore(folder.Path()).SetInt("coins", 1);

    EXPECT_EQ(SqliteStore(folder.Path()).GetInt("coins"), 1);
    EXPECT_EQ(ReadFile(folder / "prefs.damaged"), rubbish);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(Files, StayInsideTheirFolder) {
    const TemporaryFolder folder;
    DiskFiles files(folder / "inside");
    files.Write("cache/b/2", "two");
    files.Write("cache/a", "one");
    EXPECT_THAT(files.List("cache"), ElementsAre("cache/a", "cache/b/2"));
    files.Remove("cache/b");
    EXPECT_THAT(files.List(""), ElementsAre("cache/a"));

    for (const std::string& path : {std::string("../out"), std::string("cache/../../out"), (folder / "out").string()}) {
        EXPECT_THROW(files.Write(path, ""), std::invalid_argument) << path;
    }
    EXPECT_THROW(files.Remove("./"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
