/*
 * Runs one monkey for each seed and turns whatever it throws into a failure that tells the last
 * inputs and how to repeat the run.
 */
#include "tests/journeys/whole_game/monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Vantor {
namespace {

constexpr int kInputsBetweenWaysOut = 150;

class MonkeyRun : public testing::TestWithParam<int> {};

TEST_P(MonkeyRun, BreaksNothingAndIsNeverStuck) {
    // By default 300 inputs, with a way out sought after the 150th and the 300th; a run of fewer
    // than 150 seeks none.
    const int inputs = NumberFromEnvironment("CARPOOL_MONKEY_INPUTS").value_or(2 * kInputsBetweenWaysOut);
    Monkey monkey(GetParam());
    try {
        for (int input = 1; input <= inputs; ++input) {
            monkey.Act();
            if (input % kInputsBetweenWaysOut == 0) monkey.FindWayToPlay();
        }
    } catch (const std::exception& error) {
        FAIL() << fmt::format(
            "{}\n{}\nTo repeat it: CARPOOL_MONKEY_SEED={} CARPOOL_MONKEY_RUNS=1 "
            "CARPOOL_MONKEY_INPUTS={}",
            error.what(), monkey.Story(), GetParam(), inputs);
    }
    RecordProperty("inputs", monkey.Inputs());
}

// Seeds 0 to 11 unless told otherwise; a first seed of 5 with one run gives seed 5 alone.
auto Seeds() {
    const int first = NumberFromEnvironment("CARPOOL_MONKEY_SEED").value_or(0);
    return testing::Range(first, first + NumberFromEnvironment("CARPOOL_MONKEY_RUNS").value_or(12));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun, Seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace Vantor
