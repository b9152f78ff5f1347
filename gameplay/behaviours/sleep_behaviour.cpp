/*
 * Wakes the sleepers beside a match; this and the direct removals both end in RemoveWithoutAnim,
 * which adds the score if asked and drops the field from the list.
 */
#include "gameplay/behaviours/sleep_behaviour.h"

#include <algorithm>
#include <utility>

#include "gameplay/score/i_score_controller.h"

namespace Jastrel::Gameplay {

SleepBehaviour::SleepBehaviour(FieldList sleepers, bool shouldDetach, BoardControllerBase& board)
    : MatchBehaviour(board), sleepers_(std::move(sleepers)), shouldDetach_(shouldDetach) {}

void SleepBehaviour::RemoveWithAnim(FieldModel& field, bool addScores) {
    field.RemoveState(CarStateTypes::SLEEP);
    RemoveWithoutAnim(field, addScores);
}

void SleepBehaviour::RemoveWithoutAnim(FieldModel& field, bool addScores) {
    if (addScores) {
        board_.ScoreController().Add(ScoreType::WAKES);
    }
    if (const auto found = std::find(sleepers_.begin(), sleepers_.end(), &field); found != sleepers_.end()) {
        sleepers_.erase(found);
    }
}

void SleepBehaviour::CarsMatched(const FieldList& cars) {
    // Runs backwards because waking a sleeper erases its entry, and the entries that then shift
    // down have been visited already.
    for (size_t i = sleepers_.size(); i-- > 0;) {
        FieldModel& sleeper = *sleepers_[i];
        // A tarpaulin shields its sleeper, even from a match right beside it.
        if (!sleeper.HasState(CarStateTypes::TARPAULIN) && IsNextToAny(sleeper, cars)) {
            ++sleepRemovedCount_;
            RemoveWithAnim(sleeper, true);
        }
    }
}

}  // namespace Jastrel::Gameplay
