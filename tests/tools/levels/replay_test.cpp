/*
 * Runs the level tool's printing commands on a one-row level in a temporary content folder, and
 * checks the text they print and the errors they throw.
 */
#include "tools/levels/replay.h"

#include <sstream>

#include <gmock/gmock.h>

#include "shared/storage/files.h"

namespace Levels {
namespace {

using testing::HasSubstr;

// Five cells in row 0: an arrow, an empty cell, two cars of one colour and the bin that is the
// only goal.
constexpr char kLevel[] =
    R"({"header": {"position": 7}, "contents": {"moves": 5, "targets": [{"Id": 110, "parameter": 1}],
    "fields": [{"position": "0_0", "arrow": 3}, {"position": "1_0"},
               {"position": "2_0", "type": 1, "objectData": {"objectId": 4, "direction": 3}},
               {"position": "3_0", "type": 1, "objectData": {"objectId": 4, "direction": 3}},
               {"position": "4_0", "type": 3, "objectData": {"objectId": 110, "target": 1}}]}})";

class LevelCommands : public testing::Test {
protected:
    // Exceptions of loading or of the command pass through to the caller, which the test of bad
    // input relies on.
    std::string Output(decltype(Show) command, const Replay& replay, std::string_view file = kLevel) {
        // skip_existing lets a test call this twice, as the drawing test does; without it the
        // second copy would fail on the tables already there.
        std::filesystem::copy(FindContentFolder() / "tables", content_ / "tables",
                              std::filesystem::copy_options::skip_existing | std::filesystem::copy_options::recursive);
        WriteFile(content_ / "levels" / "007.json", file);
        const LevelLibrary library(content_.Path());
        std::ostringstream out;
        command(library, library.Load("7"), replay, out);
        return out.str();
    }

private:
    TemporaryFolder content_;
};

TEST_F(LevelCommands, RunPrintsTheStartAndEachTap) {
    const std::string start = R"({"moves":5,"score":0,"next":4,"goals":[{"id":110,"current":0,"total":1}],"fields":[)"
                              R"({"x":2,"y":0,"type":1,"id":4,"color":5,"direction":3},)"
                              R"({"x":3,"y":0,"type":1,"id":4,"color":5,"direction":3},)"
                              R"({"x":4,"y":0,"type":3,"id":110,"color":0,"direction":0}],"result":"playing"})";
    // Inside a fixture a bare Run would find the member of testing::Test, hence the qualified
    // name.
    const auto lines = Split(Output(Levels::Run, {.seed = "1,2", .taps = "1,0 0,0"}), '\n');
    // Three printed lines, and the empty piece after the last line break.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], start);
    EXPECT_EQ(lines[1], start);  // no arrow
    // The tap on 1,0 cost no move, so the arrow's tap takes the moves from 5 to 4.
    EXPECT_THAT(lines[2], testing::StartsWith(R"({"moves":4,"score":160,)"));
    EXPECT_THAT(lines[2], testing::EndsWith(R"("current":1,"total":1}],"fields":[],"result":"won"})"));
}

TEST_F(LevelCommands, ShowDrawsTheLevelOrTheGame) {
    EXPECT_THAT(Output(Show, {}), testing::AllOf(HasSubstr("goals: bin 1\n"), HasSubstr(">  .  R>  R>  bin\n")));
    EXPECT_THAT(Output(Show, {.taps = "0,0"}), testing::EndsWith("bin 1/1, won\n>  .  .  .  .\n"));
}

TEST_F(LevelCommands, BadInputIsNamed) {
    const auto names = [](const char* what) { return testing::ThrowsMessage<std::exception>(HasSubstr(what)); };
    EXPECT_THAT([&] { Output(Levels::Run, {}, R"({"header": {}})"); }, names("007.json"));
    // The first tap is well formed; the message has to quote the second.
    EXPECT_THAT([&] { Output(Levels::Run, {.taps = "0,0 1;2"}); }, names("1;2"));
    EXPECT_THAT([&] { Output(Levels::Run, {.seed = "a,b"}); }, names("a,b"));
}

}  // namespace
}  // namespace Levels
