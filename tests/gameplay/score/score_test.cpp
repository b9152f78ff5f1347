/*
 * Checks how points grow within a move, how the point tables are read and how the total turns into
 * stars. The fixture's small score table keeps the sums easy to follow, and FinishMove marks the
 * border at which the visible score catches up and the multipliers start again.
 */
#include <gtest/gtest.h>

#include "gameplay/score/star_controller.h"
#include "tests/gameplay/support/bare_board.h"

namespace Jastrel::Gameplay {
namespace {

class Scoring : public testing::Test {
protected:
    BareBoard bare_{{.scores = {
                         {.count = 3, .type = ScoreType::CAR, .points = 50},
                         {.count = 4, .type = ScoreType::CAR, .points = 100},
                         {.count = 1, .type = ScoreType::RUN_CAR, .points = 10},
                         {.count = 2, .type = ScoreType::RUN_CAR, .points = 20},
                         {.count = 3, .type = ScoreType::RUN_CAR, .points = 40},
                         {.type = ScoreType::SNOW, .points = 1},
                     }}};
    IScoreController& score_ = bare_.board.ScoreController();
};

// The table value is multiplied by the run's place in the move: 50 x 1, 100 x 2 and 50 x 3 make
// 400. RealScore holds that at once, while Score stays 0 until the move ends. The next run counts
// as a first one again and adds a plain 50.
TEST_F(Scoring, RunsMultiplyUntilTheMoveEnds) {
    for (const auto& [length, points] : {std::pair{3, 50}, {4, 200}, {3, 150}}) {
        score_.AddCarMatch(length);
        EXPECT_EQ(score_.MatchCar().GetLast(), points);
    }
    EXPECT_EQ(score_.Score(), 0);
    EXPECT_EQ(score_.RealScore(), 400);

    bare_.FinishMove();
    EXPECT_EQ(score_.Score(), 400);
    EXPECT_EQ(score_.LastCombo(), 3);
    score_.AddCarMatch(3);
    EXPECT_EQ(score_.RealScore(), 450);
}

// Past the last row the highest value repeats, so five escapes give 10 + 20 + 40 + 40 + 40 = 150.
// The first escape of the next move starts at 10 again, which makes 160.
TEST_F(Scoring, EscapesClimbTheirTableWithinAMove) {
    for (const int points : {10, 20, 40, 40, 40}) {
        score_.AddCarEscape();
        EXPECT_EQ(score_.RunCar().GetLast(), points);
    }
    bare_.FinishMove();
    score_.AddCarEscape();
    EXPECT_EQ(score_.CollectedScore().at(ScoreType::RUN_CAR), 160);
}

// For a length of 7 the row for 4 applies, since 9 is out of reach. Below the lowest row, or in an
// empty table, the worth is 0.
TEST(ScoreTables, AMissingRowIsWorthTheNearestLowerOne) {
    EXPECT_EQ(CarMultiplyBuffer({{3, 50}, {4, 100}, {9, 900}}).GetNext(7), 100);
    EXPECT_EQ(CarMultiplyBuffer({{4, 100}}).GetNext(3), 0);
    EXPECT_EQ(CarRunBuffer(PointsByCount{}).GetNext(), 0);
}

// Each third of the bar has its own slope, and the last one ends short of full: 2999 gives 0.632 +
// 0.999 x 0.257 = 0.88874, and the third star then jumps it to 1. The step from 500 to 2000 passes
// two thresholds at once and has to announce both stars.
TEST_F(Scoring, TheStarBarFillsInThreeStretchesAndAnnouncesEachStarOnce) {
    StarController stars({1000, 2000, 3000}, score_);
    float bar = 0;
    std::vector<StarType> announced;
    stars.OnProgressChanged().Subscribe(bare_.board.Life(), [&](float value) { bar = value; });
    stars.OnStarActivated().Subscribe(bare_.board.Life(), [&](StarType star) { announced.push_back(star); });

    const struct {
        int score;
        float bar;
        int stars;
    } steps[] = {{500, 0.113f, 0},    {2000, 0.632f, 2}, {2500, 0.7605f, 2},
                 {2999, 0.88874f, 2}, {3000, 1, 3},      {9000, 1, 3}};
    for (const auto& step : steps) {
        // Snow is worth one point each, so the count equals the points still needed to reach the
        // step's score.
        score_.AddMultiple(ScoreType::SNOW, step.score - score_.RealScore());
        EXPECT_NEAR(bar, step.bar, 1e-5) << step.score;
        EXPECT_EQ(stars.StarCount(), step.stars) << step.score;
    }
    EXPECT_EQ(announced, (std::vector{StarType::FIRST, StarType::SECOND, StarType::THIRD}));
}

}  // namespace
}  // namespace Jastrel::Gameplay
