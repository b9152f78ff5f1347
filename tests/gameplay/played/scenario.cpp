/*
 * Plays each scenario on a fresh board, then compares the kinds that scored and the rows that are
 * left. PlayScenarios uses the board as drawn, while PlayBesideALane puts a lane above it and cuts
 * that lane from the result. Both rely on Play, which taps the first arrow as often as the
 * scenario asks.
 */
#include "tests/gameplay/played/scenario.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/score/i_score_controller.h"
#include "shared/text.h"

namespace Jastrel::Gameplay {
namespace {

// Gives the rows that the taps leave.
std::string Play(const Scenario& scenario, const std::string& rows, BoostType booster,
                 const PlayedBoard::Adjust& adjust) {
    PlayedBoard board("next: R9\n" + ReplaceAll(rows, " / ", "\n"), adjust);
    // Selected once, before the loop, so that later taps of the same scenario do not select it
    // again.
    if (booster != BoostType::NONE) board.Session().Boost().SelectBoost(booster);
    for (int tap = 0; tap < scenario.taps; ++tap) board.Tap(board.Controller().ArrowModule().Arrows().front());

    std::map<std::string, int> expected;
    for (const auto& [type, count] : scenario.scored) expected[std::string(EnumName(type))] = count;
    std::map<std::string, int> scored;
    for (const auto& [type, points] : board.Controller().ScoreController().CollectedScore()) {
        if (type != ScoreType::CAR && type != ScoreType::RUN_CAR)
            scored[std::string(EnumName(type))] = board.Scored(type);
    }
    // A mismatch here does not stop the function, so the caller still compares the rows.
    EXPECT_EQ(scored, expected);
    return board.Rows();
}

}  // namespace

void PlayScenarios(std::initializer_list<Scenario> scenarios, BoostType booster, const PlayedBoard::Adjust& adjust) {
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        EXPECT_EQ(Play(scenario, scenario.before, booster, adjust), scenario.after);
    }
}

void PlayBesideALane(std::initializer_list<Scenario> scenarios) {
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        // Its cars drive straight off the board.
        const std::string rows = Play(scenario, std::string("^ R / ") + scenario.before, BoostType::NONE, {});
        // Cuts through the first separator, three characters long, so later line breaks stay: "^ .
        // / a / b" becomes "a / b".
        EXPECT_EQ(rows.substr(rows.find(" / ") + 3), scenario.after);
    }
}

}  // namespace Jastrel::Gameplay
