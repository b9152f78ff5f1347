/*
 * Takes blocking layers or tar off a field and adds the matching BLOCKER scores.
 */
#include "gameplay/rules/block_state_remover.h"

#include "gameplay/field/field_model.h"
#include "gameplay/score/i_score_controller.h"

namespace Jastrel::Gameplay {

void BlockStateRemover::DecreaseBlocked(FieldModel& field) {
    field.DecreaseBlock();
    score_.Add(ScoreType::BLOCKER);
}

void BlockStateRemover::Remove(FieldModel& field, CarStateTypes state) {
    field.RemoveState(state);
    RemoveWithoutAnim(field, state);
}

void BlockStateRemover::RemoveWithoutAnim(FieldModel& field, CarStateTypes state) {
    if (state == CarStateTypes::TARRED) {
        score_.Add(ScoreType::BLOCKER);
    } else if (state == CarStateTypes::BLOCKED) {
        // Counts down to zero inclusive: a Block() of 2 scores three times, and 0 still scores
        // once. It must run before ClearBlock.
        for (int layer = field.Block(); layer >= 0; --layer) {
            score_.Add(ScoreType::BLOCKER);
        }
    }
    field.ClearBlock();
}

}  // namespace Jastrel::Gameplay
