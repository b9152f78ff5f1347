/*
 * Checks how the target controller counts, runs and completes a level's goals on a bare board.
 * Each case builds its settings with WithGoals and, where a goal needs marked tiles, adds them
 * with GoalTile, whose first number is the goal's id. The cases then call CanRun before Run, as a
 * goal may have to wait for the board, and read the outcome from the progress, the fields and the
 * locker.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "gameplay/rules/board_controller_base.h"
#include "tests/gameplay/support/bare_board.h"
#include "tests/support/log_capture.h"

namespace Jastrel::Gameplay {
namespace {

// The goals get the ids 1, 2, ...
GameSettings WithGoals(const std::vector<std::pair<TargetType, int>>& goals) {
    GameSettings settings;
    for (const auto& [type, parameter] : goals) {
        settings.targets.Add(settings.targets.Count() + 1, {.type = type, .parameter = parameter});
    }
    return settings;
}

FieldData GoalTile(Point position, TileObjectData goal) {
    FieldData cell;
    cell.SetPosition(position);
    cell.tileData = goal;
    return cell;
}

TEST(Goals, StartInGoalOrderWithTheirOwnTotals) {
    using enum TargetType;
    // Grass is the fourth goal, and the two tiles that name 4 let it start at 2 of 10. Five goals
    // give four progresses, as the unsupported one gets none.
    BareBoard bare(WithGoals({{Empty, 5}, {Bin, 7}, {Train, 3}, {Grass, 10}, {Unsupported, 9}}),
                   {GoalTile({0, 0}, {4, 1}), GoalTile({5, 5}, {4, 1}), GoalTile({1, 1}, {3, 1})});
    ITargetController& goals = bare.board.TargetController();
    EXPECT_EQ(goals.Progresses(), (std::vector<ProgressModel>{{2, 10}, {0, 1}, {0, 7}, {0, 1}}));

    // Progress stops at the goal's total: 99 counts as 7 for the bins, so the sum is 2 + 0 + 7 + 0
    // = 9 of 10 + 1 + 7 + 1 = 19.
    goals.Strategies()[2]->SetProgress(99);
    EXPECT_EQ(goals.Progress().ToString(), "9/19");
    EXPECT_FALSE(goals.IsComplete());
}

// A goal that the rules cannot play has no count to reach, and must not leave the board won by the others alone.
TEST(Goals, AreCompleteOnlyWhenEveryGoalOfTheLevelIsMet) {
    using enum TargetType;
    const struct {
        std::vector<std::pair<TargetType, int>> goals;
        bool complete;
    } cases[] = {
        {{{Bin, 0}}, true},
        {{{Bin, 1}}, false},
        {{{Unsupported, 1}}, false},
        {{{Bin, 0}, {Unsupported, 1}}, false},
        {{{Unsupported, 0}, {Empty, 0}}, false},
    };
    for (const auto& c : cases) {
        BareBoard bare(WithGoals(c.goals));
        EXPECT_EQ(bare.board.TargetController().IsComplete(), c.complete) << "with " << c.goals.size() << " goals";
    }
}

TEST(Goals, AnEmptyBoardIsOnlyCompleteWhileNoCarIsOnIt) {
    BareBoard bare(WithGoals({{TargetType::Empty, 0}}));
    ITargetController& goals = bare.board.TargetController();
    EXPECT_FALSE(goals.CanRun());
    EXPECT_TRUE(goals.IsComplete());
    bare.PlaceCar({1, 1}, 1);
    // Called for its effect, not its result: the goal that was complete a moment ago is read again
    // after it, now with a car on the board.
    goals.CanRun();
    EXPECT_FALSE(goals.IsComplete());
}

TEST(Goals, ATrainThatTwoRailGoalsFindIsRemovedOnce) {
    BareBoard bare(WithGoals({{TargetType::Train, 1}, {TargetType::Tram, 1}}));
    FieldModel& train = bare.Place({5, 0}, FieldType::Target, {.objectId = 1, .direction = Direction::RIGHT});
    // The blocker is a child of the train and has to leave with it, or the field list at the end
    // would not be empty.
    train.AddChild(bare.Place({4, 0}, FieldType::Blocker, {}));
    int removals = 0;
    train.OnDestroy().Subscribe(bare.board.Life(), [&](FieldModel&) { ++removals; });

    ASSERT_TRUE(bare.board.TargetController().CanRun());
    bare.board.TargetController().Run();
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(bare.board.Model().GameFields().empty());
}

TEST(Goals, AHelicopterWaitsForRoomAndLandsEvenIfItsAnimationFails) {
    const Testing::LogCapture log;
    BareBoard bare(WithGoals({{TargetType::Chopper, 1}}), {GoalTile({1, 1}, {1, 1})});
    ITargetController& goals = bare.board.TargetController();
    // The tile of the goal is at 1,1, yet a car at 2,2 is enough to keep the helicopter from
    // landing.
    FieldModel& car = bare.PlaceCar({2, 2}, 1);
    EXPECT_FALSE(goals.CanRun());

    bare.board.DestroyField(car);
    ASSERT_TRUE(goals.CanRun());
    goals.Run();
    // Run only starts the landing: the board stays locked and the goal open until the animation
    // ends, here by failing.
    EXPECT_FALSE(bare.board.Locker().IsUnlocked());
    EXPECT_FALSE(goals.IsComplete());

    bare.landings.at(0).Fail(std::make_exception_ptr(std::runtime_error("no rotor")));
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_TRUE(bare.board.Locker().IsUnlocked());
    EXPECT_TRUE(goals.IsComplete());
    // The car is gone, so these four fields come from the landing alone.
    EXPECT_EQ(bare.board.Model().GameFields().size(), 4U);
    EXPECT_FALSE(goals.CanRun());
}

}  // namespace
}  // namespace Jastrel::Gameplay
