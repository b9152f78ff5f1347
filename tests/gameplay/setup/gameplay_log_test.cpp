/*
 * Plays one tap on a small text level and checks the events that the session's log holds
 * afterwards. LogOfOneTap builds the board, sends a car from the first arrow and hands back the
 * log. RecordsOf then picks out one kind of record in log order, so a test can address the first
 * or second of its kind by index.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/setup/gameplay_log_controller.h"
#include "tests/gameplay/support/played_board.h"

namespace Jastrel::Gameplay {
namespace {

std::vector<GameplayEvent> LogOfOneTap(std::string_view text) {
    PlayedBoard board(text);
    // Drops what setting up the level has logged, so that index 0 of the result belongs to the
    // tap.
    board.Session().Log()->CopyAndClear();
    board.Tap(board.Controller().ArrowModule().Arrows().front());
    return board.Session().Log()->CopyAndClear();
}

template <typename Record>
std::vector<Record> RecordsOf(const std::vector<GameplayEvent>& log) {
    std::vector<Record> records;
    for (const GameplayEvent& event : log) {
        // As gives a null pointer for an event of another kind. The record is copied because
        // callers also pass a temporary log, which is gone after the call.
        if (const auto* record = event.As<Record>()) records.push_back(*record);
    }
    return records;
}

TEST(GameplayLog, AnExitEndsOnTheLastCellOfTheBoard) {
    // The car starts on the arrow's own cell, 2,0, and its move ends at 0,0, not at a point beyond
    // the rim.
    const auto log = LogOfOneTap("next: R \n . . < R");
    ASSERT_EQ(log.size(), 3U);
    EXPECT_EQ(log[0].EventType(), GameplayEventType::FieldSpawned);
    EXPECT_EQ(log[2].EventType(), GameplayEventType::FieldDestroyed);
    const FieldMovedEvent move = RecordsOf<FieldMovedEvent>(log).at(0);
    EXPECT_EQ(move.fieldId, FieldId::CarRed);
    EXPECT_EQ(move.from, (Point{2, 0}));
    EXPECT_EQ(move.to, (Point{0, 0}));
    EXPECT_TRUE(move.isExit);
}

TEST(GameplayLog, RunsAfterTheFirstAreCascades) {
    EXPECT_TRUE(RecordsOf<CascadeEvent>(LogOfOneTap("> . R R #")).empty());

    // The red run wakes the sleeping B below it, and the blue run from 1,1 to 3,1 wakes the
    // sleeping G. That makes three matches, of which the last two are cascades.
    const auto log = LogOfOneTap("next: R \n > . R R # \n # B+sleep B B # \n # G G G+sleep #");
    const auto matches = RecordsOf<MatchEvent>(log);
    ASSERT_EQ(matches.size(), 3U);
    EXPECT_EQ(matches[1].from, (Point{1, 1}));
    EXPECT_EQ(matches[1].to, (Point{3, 1}));
    EXPECT_EQ(matches[1].color, FieldColor::Blue);
    const auto cascades = RecordsOf<CascadeEvent>(log);
    ASSERT_EQ(cascades.size(), 1U);
    EXPECT_EQ(cascades[0].cascades, 2);
}

TEST(GameplayLog, RecordsWhatAMatchDoesToItsSurroundings) {
    const auto log = LogOfOneTap("next: R \n > . R+snow R cone2 \n snow B+sleep # # #");
    const FieldChangedEvent cone = RecordsOf<FieldChangedEvent>(log).at(0);
    EXPECT_EQ(cone.fieldId, FieldId::RoadConeGray);
    EXPECT_EQ(std::pair(cone.fromHP, cone.toHP), std::pair(2, 1));
    EXPECT_TRUE(RecordsOf<StatusChangedEvent>(log).at(0).IsRemoved());
    EXPECT_EQ(RecordsOf<TileChangedEvent>(log).at(0).location, (Point{2, 0}));
    // Two cells carry snow, 2,0 and 0,1. The run covers only the first, hence 1 of 2.
    const TargetProgressEvent snow = RecordsOf<TargetProgressEvent>(log).at(0);
    EXPECT_EQ(std::pair(snow.newProgress, snow.maxProgress), std::pair(1, 2));
}

TEST(GameplayLog, ALeavingTrainMakesTwoStepsMoreThanItHasWagons) {
    // The goal of 3 stands for the wagons, so the locomotive logs 3 + 2 = 5 exit moves.
    const auto log = LogOfOneTap("goals: train 3 \n ^ R \n rail- rail- rail- train>+rail- rail-");
    int steps = 0;
    for (const FieldMovedEvent& move : RecordsOf<FieldMovedEvent>(log)) {
        if (move.fieldId == FieldId::TrainLocomotive && move.isExit) ++steps;
    }
    EXPECT_EQ(steps, 5);
}

}  // namespace

}  // namespace Jastrel::Gameplay
