/*
 * Splits the extended reward rush's single level count into a stage, that stage's first level and
 * a position within it. Stage() accepts any count, while the other two throw outside the fifteen
 * levels.
 */
#include "app/liveops/board_events/progress_providers.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Vantor {

int ExtendedProgressProvider::Stage() const {
    int end = 0;
    for (int stage = 0; stage < kStagesCount; ++stage) {
        end += kStageLevelsCount[stage];
        if (Current() < end) return stage;
    }
    // Reached from 15 up, so a count past the last level still belongs to the last stage.
    return LastStage();
}

int ExtendedProgressProvider::FirstLevelOfStage() const {
    if (CurrentOutsideOfRange()) {
        throw std::out_of_range(
            fmt::format("[RewardRushExtendedProgress][FirstLevelOfStage] Level {} outside of range", Current()));
    }
    // For level 10 the stage is 2, so 3 + 5 gives 8, and CurrentInStage then gives 2.
    int first = 0;
    for (int stage = 0; stage < Stage(); ++stage) first += kStageLevelsCount[stage];
    return first;
}

int ExtendedProgressProvider::CurrentInStage() const {
    const auto fail = [](int level) {
        return std::out_of_range(
            fmt::format("[RewardRushExtendedProgress][CurrentInStage] Level {} outside of range", level));
    };
    if (CurrentOutsideOfRange()) throw fail(Current());
    const int inStage = Current() - FirstLevelOfStage();
    if (inStage < 0 || inStage >= kStageLevelsCount[LastStage()]) throw fail(inStage);
    return inStage;
}

}  // namespace Vantor
