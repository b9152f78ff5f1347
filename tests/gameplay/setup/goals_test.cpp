/*
 * Wins one small level for each kind of goal and checks result, progress and score. A row of the
 * table holds the goal, the taps it takes, the final score and the level text. The single test
 * plays the rows one after another, tapping the first arrow each time, and a failed check does not
 * keep later rows from being played.
 */
#include <gtest/gtest.h>

#include "gameplay/level/targets_info.h"
#include "tests/gameplay/support/played_board.h"

namespace Jastrel::Gameplay {
namespace {

using enum TargetType;

struct GoalCase {
    TargetType goal;
    int taps;  // on the arrow in the corner
    // The total at the end, runs included. In the Red row the first tap completes a run and the
    // next three lay another, so four taps give 2 * 60 and 100 more, which is 220.
    int score;
    const char* board;
};

// A run of three is worth 60.
const GoalCase kGoalCases[] = {
    {Ambulance, 1, 260, "> . R R # \n _ _ ambulance^"},
    {Taxi, 1, 260, "_ _ bay \n > . R R # \n _ _ taxi^"},
    {TowTruck, 1, 260, "> . R R # \n _ _ battery^"},
    {Train, 1, 260, "> . R+rail| R # \n _ _ train^+rail| \n _ _ rail|"},
    {Tram, 1, 260, "_ _ tramwayF tramway- \n > . R+tramway| R # \n _ _ tram^+tramway|"},
    {Rally, 1, 360, "_ _ dirtF dirt- dirt! \n > . R+dirt| R # \n _ _ rally^+dirt|"},
    {Race, 1, 360, "_ _ road! \n > . R+road| R # \n _ _ race^+road|"},
    {Snow, 1, 140, "> . R+snow R+snow #"},
    {Grass, 1, 140, "goals: grass 3 \n > . R+grass R #"},
    {Chopper, 1, 360, "> . R+pad R # \n _ _ . ."},
    {SmallPlane, 1, 360, "> runway3> R R #"},
    {BigPlane, 1, 460, "> . R+bigrunway3v R # \n _ _ . . \n _ _ . ."},
    {Wreck, 1, 160, "> . R R wreck"},
    {Balloon, 1, 260, "> . R R balloon \n _ _ balloon"},
    {Tire, 1, 160, "> . R R tire"},
    {Bin, 4, 220, "next: R4 \n > . R R bin2 \n R"},
    {Blue, 1, 160, "> . B B blue"},
    {Green, 1, 160, "> . G G green"},
    {Orange, 1, 160, "> . O O orange"},
    {Red, 4, 220, "> . R R red2"},
    {Violet, 1, 160, "> . V V violet"},
    {Yellow, 1, 160, "> . Y Y yellow"},
    {Empty, 1, 60, "goals: empty \n > . R R #"},
};
// A goal kind added to kSupported stops the build until the table has as many rows again.
static_assert(std::size(kGoalCases) == TargetsInfo::kSupported.size());

TEST(PlayedGoals, EveryKindIsWonByItsLastTap) {
    for (const GoalCase& c : kGoalCases) {
        SCOPED_TRACE(EnumName(c.goal));
        PlayedBoard board(c.board);
        for (int tap = 0; tap < c.taps; ++tap) {
            // Checked before each tap, so a goal that is reached too early fails as well as one
            // reached too late.
            EXPECT_EQ(board.Result(), GameResult::Playing);
            board.Tap(board.Controller().ArrowModule().Arrows().front());
        }
        EXPECT_EQ(board.Result(), GameResult::Won) << board.Rows();
        EXPECT_EQ(board.Goal(c.goal).current, board.Goal(c.goal).total);
        EXPECT_EQ(board.Score(), c.score);
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay
