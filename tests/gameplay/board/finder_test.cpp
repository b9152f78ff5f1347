/*
 * Draws small boards as text and checks what the finder reads from them: runs of equal cars,
 * neighbours, queues that can move, where a slide ends, and walks along rails and roads. Most
 * tests are tables of a sketch and its expected cells, written as "x,y" in the order the finder
 * returns them, so a change in search order fails them too.
 */
#include <set>

#include <gmock/gmock.h>

#include "tests/gameplay/support/sketched_board.h"
#include "tests/support/log_capture.h"

namespace Jastrel::Gameplay {
namespace {

constexpr int kGoal = 30;

TEST(Finder, ReportsEachLongestRunOnce) {
    // A run needs three cars and is reported whole, so five reds give one run and not three. A car
    // may belong to two runs, as the corner at 0,0 does. The suffixes z and c break a run, while b
    // and t do not.
    const std::pair<Sketch, std::vector<std::string>> cases[] = {
        {{"R R G R"}, {}},
        {{"R R R R R G"}, {"0,0 1,0 2,0 3,0 4,0"}},
        {{"R R R", "R . .", "R . ."}, {"0,0 1,0 2,0", "0,0 0,1 0,2"}},
        {{". R .", "R R R", ". R ."}, {"1,0 1,1 1,2", "0,1 1,1 2,1"}},
        {{"R R Rz R R Rc R"}, {}},
        {{"Rb Rt R"}, {"0,0 1,0 2,0"}},
    };
    for (const auto& [sketch, expected] : cases) {
        SketchedBoard board(sketch);
        std::vector<std::string> runs;
        for (const FieldList& run : board.FinderModule().FindMatches()) runs.push_back(Cells(run));
        EXPECT_EQ(runs, expected);
        // The cell 1,0 lies in a run in each case that has one, so this single question must agree
        // with the full search.
        EXPECT_EQ(board.FinderModule().IsMatchThree({1, 0}), !expected.empty());
    }
}

TEST(Finder, ACarThatWasHitStartsNoRun) {
    SketchedBoard board({"R R R"});
    board.HitField(board.At({0, 0}), 3, HitType::Common);
    EXPECT_TRUE(board.FinderModule().FindMatches().empty());
}

TEST(Finder, AWildcardPrefersThePairAheadAndOtherwiseDrawsOne) {
    // The wildcard stands on 2,0 with a red pair to its left and a green pair to its right. Facing
    // right it must take green, id 2. Facing down, the pair ahead is spoilt by the z, so it draws
    // between 2 and 4; twenty rounds give both a chance to show.
    SketchedBoard board({"R R . G G", ". . Y . .", ". . Yz . ."});
    FinderModule& finder = board.FinderModule();
    std::set<int> ahead;
    std::set<int> drawn;
    for (int i = 0; i < 20; ++i) {
        ahead.insert(finder.TryMatchThreeWithWildcard({2, 0}, Direction::RIGHT).value().newCarId);
        drawn.insert(finder.TryMatchThreeWithWildcard({2, 0}, Direction::DOWN).value().newCarId);
    }
    EXPECT_EQ(ahead, std::set{2});
    EXPECT_EQ(drawn, (std::set{2, 4}));
    EXPECT_FALSE(finder.TryMatchThreeWithWildcard({0, 2}, Direction::UP));
}

TEST(Finder, NeighboursComeLeftRightUpDownAndOnceEach) {
    SketchedBoard board({"R G .", "B Y O"});
    const auto any = [](const FieldModel&) { return true; };
    // The cells 1,0 and 0,1 each touch both starting fields but are listed once, where the first
    // field met them.
    EXPECT_EQ(Cells(board.FinderModule().FindNeighbours({board.GetField(1, 1), board.GetField(0, 0)}, any)),
              "0,1 2,1 1,0");
    // The list can hold a null, so a caller has to check each entry.
    EXPECT_THAT(board.FinderModule().GetNeighbours({1, 0}, false),
                testing::ElementsAre(board.GetTile(0, 0), nullptr, board.GetTile(1, 1)));
}

TEST(Finder, AQueueMovesWhenItsHeadCan) {
    // A queue counts as movable as a whole, from the back to the head. The edge of the board lets
    // it out, and so does a hole open to the outside, but the same hole with cells all round it
    // stops the car.
    const std::pair<Sketch, const char*> cases[] = {
        {{"R> G> B> ."}, "0,0 1,0 2,0"},
        {{"R> G>"}, "0,0 1,0"},
        {{"R> G> #"}, ""},
        {{"R> G< ."}, ""},
        {{"R> G>z B>c Y>b O>t ."}, ""},
        {{"R> _ ."}, "0,0"},
        {{". . .", "R> _ .", ". . ."}, ""},
    };
    for (const auto& [sketch, expected] : cases) {
        EXPECT_EQ(Cells(SketchedBoard(sketch).Finder().FindMovableByDirection(Direction::RIGHT)), expected);
    }
}

TEST(Finder, WhoMayMoveAndWhereASlideEnds) {
    constexpr int kStays = -1;
    const auto ambulance = [](FieldData& car, int hitPoints) {
        car.type = FieldType::Target;
        car.objectData.objectId = kGoal;
        car.objectData.target = hitPoints;
    };
    const struct {
        const char* name;
        std::function<void(FieldData& car, FieldData& middle)> arrange;
        // The board has cells 0 to 4, so 5 means the car drives off it. A blocker on 3 stops the
        // car before it, at 2, while a sign or a stop holds it on 3 itself.
        int endX;
    } cases[] = {
        {"open road", [](auto&, auto&) {}, 5},
        {"blocker", [](auto&, auto& middle) { middle.type = FieldType::Blocker; }, 2},
        {"sign", [](auto&, auto& middle) { middle.sign = Direction::UP; }, 3},
        {"stop", [](auto&, auto& middle) { middle.stop = StopState::TarAttacher; }, 3},
        {"tow truck", [](auto& car, auto& middle) { car.asset = "Sprayer", middle.stop = StopState::TarAttacher; }, 5},
        {"own goal cell", [&](auto& car, auto& middle) { ambulance(car, 0), middle.tileData.objectId = kGoal; }, 3},
        {"hit points left", [&](auto& car, auto&) { ambulance(car, 1); }, kStays},
        {"on its own sign", [](auto& car, auto&) { car.sign = Direction::RIGHT; }, kStays},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh sketch and changes it before the board is built from it.
        Sketch sketch{"R> . . . ."};
        sketch.AddGoal(kGoal, TargetType::Ambulance);
        c.arrange(sketch.At({0, 0}), sketch.At({3, 0}));
        const SketchedBoard board(sketch);
        const FieldList movable = board.Finder().FindMovableByDirection(Direction::RIGHT);
        EXPECT_EQ(movable.empty() ? kStays : board.Finder().FindCarLastAvailablePosition(*movable[0]).x, c.endX)
            << c.name;
    }
}

TEST(Finder, TheGhostPassesCarsThatWouldMoveOnAndStaysOnTheBoard) {
    // The ghost passes the red car, which faces the same way, and ends on 3 before the blocker. On
    // an open row it also ends on 3, the last cell, where a car would go one further.
    const std::pair<Sketch, int> cases[] = {
        {{"> . R> . #"}, 3},
        {{"> . . ."}, 3},
        {{"> R< ."}, 0},
    };
    for (const auto& [sketch, endX] : cases) {
        EXPECT_EQ(SketchedBoard(sketch).Finder().GetLastEmptyPointByDirection({0, 0}, Direction::RIGHT),
                  (Point{endX, 0}));
    }
}

// A vehicle on (1, 0) facing right, with these tile values in rows of four.
Sketch Track(const std::vector<int>& pieces) {
    Sketch sketch{". R> . .", ". . . ."};
    // Piece i belongs to the cell (i % 4, i / 4), so piece 6 is on (2, 1). The sketch has eight
    // cells, so a list can't be longer than that.
    for (size_t i = 0; i < pieces.size(); ++i) {
        sketch.contents.fields[i].tileData.objectId = kGoal;
        sketch.contents.fields[i].tileData.target = pieces[i];
    }
    return sketch;
}

TEST(Finder, RailWalksTakeCornersAndAlwaysEnd) {
    const struct {
        std::vector<int> pieces;
        const char* ahead;
        // The path ahead starts on the vehicle, while the line also takes in the rail behind it.
        // In the second case the rail closes into a ring: each walk visits a cell once, then stops
        // with a warning, and the line ends on the vehicle's own cell.
        const char* line;
        bool broken;
    } cases[] = {
        {{1, 1, 3, 0, 0, 0, 5, 1}, "1,0 2,0 2,1 3,1", "0,0 1,0 2,0 2,1 3,1", false},
        {{4, 1, 3, 0, 5, 1, 6}, "1,0 2,0 2,1 1,1 0,1 0,0", "2,0 2,1 1,1 0,1 0,0 1,0", true},
        {{0, 1, 9, 1}, "1,0 2,0", "1,0 2,0", true},
    };
    for (const auto& c : cases) {
        const Testing::LogCapture log;
        const SketchedBoard board(Track(c.pieces));
        EXPECT_EQ(Cells(board.Finder().FindRailVehicleMovePath(board.At({1, 0}))), c.ahead);
        EXPECT_EQ(Cells(board.Finder().FindRailPathForRailVehicle(board.At({1, 0}))), c.line);
        EXPECT_EQ(!log.warnings.empty(), c.broken) << c.line;
    }
}

TEST(Finder, RoadWalksReachTheFinishOrGiveUp) {
    const struct {
        std::vector<int> pieces;
        const char* road;
        // The slide stays on row 0 even when the road goes on: in the first case the road turns
        // down and ends on 2,1, but the car stops at the corner, 3,0. A road that closes on itself
        // or runs out at the edge without a finish leaves a warning.
        int endX;
        bool broken;
    } cases[] = {
        {{0, 1, 1, 3, 0, 0, 2756, 6}, "1,0 2,0 3,0 3,1 2,1", 3, false},
        {{0, 1, 1, 2774}, "1,0 2,0 3,0", 3, false},
        {{0, 1, 2756, 1}, "1,0", 2, false},
        {{0, 1, 2775, 1}, "1,0 2,0", 2, true},
        {{0, 1, 1, 1}, "1,0 2,0 3,0", 3, true},
        {{4, 1, 3, 0, 5, 1, 6}, "1,0 2,0 2,1 1,1 0,1 0,0", 2, true},
    };
    for (const auto& c : cases) {
        const Testing::LogCapture log;
        const SketchedBoard board(Track(c.pieces));
        const FieldModel& car = board.At({1, 0});
        EXPECT_EQ(Cells(board.Finder().FindPathForRoadVehicle(car, kGoal)), c.road);
        EXPECT_EQ(board.Finder().FindPathFollowingCarLastAvailablePosition(car, kGoal), (Point{c.endX, 0})) << c.road;
        EXPECT_EQ(!log.warnings.empty(), c.broken) << c.road;
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay
