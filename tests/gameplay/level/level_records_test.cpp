/*
 * Reads level cells, contents and headers from JSON, including older forms of their keys, and
 * checks what is kept in memory and written back. Older keys are folded into the nested members
 * while parsing, so the written text no longer shows them. The last two tests turn to the loading
 * of contents on demand and the order of goals.
 */
#include <gmock/gmock.h>

#include "gameplay/level/board.h"
#include "gameplay/level/game_settings.h"
#include "shared/storage/json.h"

namespace Jastrel::Gameplay {
namespace {

using testing::ElementsAre;

TEST(LevelRecords, LegacyCellKeysApplyInTextOrderAndAreWrittenBackNested) {
    // Keys take effect as they are met. In the second row the nested 1 is read first and the flat
    // 3 replaces it, while Color with a capital is ignored. Status differs by form: a nested list
    // is appended to what is there, a flat one replaces it.
    const struct {
        const char* read;
        const char* written;
    } cases[] = {
        {R"({"color": 3, "objectData": {"direction": 4}})", R"({"color":3,"direction":4,"status":[]})"},
        {R"({"objectData": {"color": 1}, "color": 3, "Color": 5})", R"({"color":3,"status":[]})"},
        {R"({"color": 3, "objectData": {"color": 1}})", R"({"color":1,"status":[]})"},
        {R"({"status": ["SLEEP"], "objectData": {"status": ["HAT"]}})", R"({"status":["SLEEP","HAT"]})"},
        {R"({"objectData": {"status": ["HAT"]}, "status": ["SLEEP"]})", R"({"status":["SLEEP"]})"},
        {R"({"finish": 2, "Barrier": 3})", R"({"target":2,"status":[],"barrier":3})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JSON::Stringify(JSON::Parse<FieldData>(c.read), {.omitDefaultValues = true}),
                  fmt::format(R"({{"objectData":{},"tileData":{{}}}})", c.written));
    }
}

TEST(LevelRecords, APositionFollowsItsTextAndFailsByName) {
    auto cell = JSON::Parse<FieldData>(R"({"position": "10_3_9"})");
    EXPECT_EQ(cell.Position(), (Point{10, 3}));
    cell.SetPosition({4, 4});
    EXPECT_EQ(cell.X(), 4);
    EXPECT_EQ(cell.PositionString(), "4_4");
    // The text is not checked when it is set, so the failure surfaces when a coordinate is read
    // and has to quote the text.
    cell.SetPositionString("4-5");
    EXPECT_THAT([&] { cell.Y(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("4-5")));
}

TEST(LevelRecords, TheSingleGoalOfOldContentsBecomesTheirList) {
    EXPECT_EQ(BoardData().ToString(), R"({"randomness":{"InPool":[],"AtStart":[]},"fields":[]})");

    const BoardData old = BoardData::Parse(R"({"target": {"Id": 40, "parameter": 6}})");
    EXPECT_EQ(old.Targets().at(0).parameter, 6);
    EXPECT_THAT(old.ToString(), testing::HasSubstr(R"("targets":[{"Id":40,"parameter":6}])"));

    // A list that is present wins even when empty; the single goal is not added to it.
    EXPECT_TRUE(BoardData::Parse(R"({"target": {"Id": 40}, "targets": []})").Targets().empty());
}

TEST(LevelRecords, AHeaderLoadsItsContentsUntilItHasThem) {
    auto header = JSON::Parse<Board>(R"({"Id": 7, "starPointsY": 2500})");
    EXPECT_EQ(header.StarPoints().z, 3000);
    int loads = 0;
    // A null result is not kept, so the second call loads again, and the third finds the contents
    // in place. That makes two loads for three calls.
    const auto failOnce = [&](const Board&) {
        return ++loads == 1 ? nullptr : std::make_shared<BoardData>(BoardData::Parse(R"({"Tutorial": {"Type": 15}})"));
    };
    for (int i = 0; i < 3; ++i) header.GetBoardDataSafe(failOnce);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(header.IsTutorialBoard());
}

TEST(LevelRecords, GoalsSortByKindAndKeepTheirOrderWithinOne) {
    GameTargets goals;
    goals.Add(7, {.type = TargetType::Bin, .zazId = "bin"});
    goals.Add(2, {.type = TargetType::Snow, .zazId = "snow"});
    goals.Add(9, {.type = TargetType::Bin});
    // The sorting shows in this text: snow comes before bin, and goal 9 adds nothing because it
    // has no zazId. Keys still come in the order of insertion.
    EXPECT_EQ(goals.ZazIds(), "snow/bin/");
    EXPECT_THAT(goals.Keys(), ElementsAre(7, 2, 9));
    EXPECT_TRUE(goals.IsIdOfType(9, TargetsInfo::kBollardTargets));
    EXPECT_FALSE(goals.IsIdOfType(3, TargetType::Bin));
    EXPECT_THROW(goals.Add(7, {}), std::invalid_argument);
}

}  // namespace
}  // namespace Jastrel::Gameplay
