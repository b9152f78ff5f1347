/*
 * Takes cones off stacks, one per match or all at once through Escape, and drops a stack from the
 * list when it has none left, so that the behaviour can detach.
 */
#include "gameplay/behaviours/stake_behaviour.h"

#include <utility>

#include "gameplay/score/i_score_controller.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

StakeBehaviour::StakeBehaviour(FieldList stakes, BoardControllerBase& board)
    : MatchBehaviour(board), stakes_(std::move(stakes)) {}

void StakeBehaviour::Escape(FieldModel& field, bool addScores) {
    RemoveCones(field, addScores);
    field.Hit(0, HitTypeFor(addScores));
}

void StakeBehaviour::Escape(FieldModel& fieldModel, const std::shared_ptr<IHitAction>& action, bool addScores) {
    RemoveCones(fieldModel, addScores);
    fieldModel.Hit(action);
}

void StakeBehaviour::DecreaseStake(FieldModel& cone) {
    cone.DecreaseCone();
    cone.Hit(1, HitType::Common);
    board_.ScoreController().Add(ScoreType::STAKE);
    if (cone.Stake() == 0) {
        std::erase(stakes_, &cone);
    }
}

void StakeBehaviour::CarsMatched(const FieldList& cars) {
    // Collected first and hit afterwards, so a stack of 3 beside two matched cars goes to 2 and
    // not to 1.
    FieldList touched;
    for (const FieldModel* car : cars) {
        // The colour is compared with the very car beside the cone, not with the match as a whole.
        const auto yields = [car](const FieldModel& field) {
            return field.Stake() > 0 && (field.Color() == FieldColor::None || field.Color() == car->Color());
        };
        for (FieldModel* cone : board_.FinderModule().FindNeighbours(car->Position(), yields)) {
            List::AddIfNotPresent(touched, cone);
        }
    }
    for (FieldModel* cone : touched) {
        DecreaseStake(*cone);
    }
}

void StakeBehaviour::RemoveCones(FieldModel& field, bool addScores) {
    if (addScores) {
        // Read before RemoveAllCones: a stack of 3 must be scored as 3.
        board_.ScoreController().AddMultiple(ScoreType::STAKE, field.Stake());
    }
    field.RemoveAllCones();
    std::erase(stakes_, &field);
}

}  // namespace Jastrel::Gameplay
