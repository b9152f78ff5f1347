/*
 * Takes tarpaulins off fields when a matching car is cleared beside them or a caller asks, and
 * keeps the list of fields still covered.
 */
#include "gameplay/behaviours/tarpaulin_behaviour.h"

#include <utility>

#include "gameplay/score/i_score_controller.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

TarpaulinBehaviour::TarpaulinBehaviour(FieldList tarpaulins, BoardControllerBase& board)
    : MatchBehaviour(board), tarpaulins_(std::move(tarpaulins)) {}

void TarpaulinBehaviour::Remove(FieldModel& field, bool addScore) {
    RemoveWithoutStatuses(field, addScore);
    field.Show();
    // The field may hold these states already; here they are just made visible.
    for (const CarStateTypes state : {CarStateTypes::SLEEP, CarStateTypes::BLOCKED, CarStateTypes::TARRED}) {
        if (field.HasState(state)) {
            field.ShowStatus(state);
        }
    }
    ++tarpaulinDestroyed_;
}

void TarpaulinBehaviour::RemoveWithoutStatuses(FieldModel& field, bool addScore) {
    field.RemoveState(CarStateTypes::TARPAULIN);
    if (addScore) {
        board_.ScoreController().Add(ScoreType::TARPAULIN);
    }
    std::erase(tarpaulins_, &field);
}

void TarpaulinBehaviour::CarsMatched(const FieldList& cars) {
    // Backwards, because Remove erases the current entry from the list.
    for (size_t i = tarpaulins_.size(); i-- > 0;) {
        FieldModel& covered = *tarpaulins_[i];
        const auto uncovers = [&](const FieldModel* car) {
            // One car has to meet both tests: a red tarpaulin stays if its neighbour is blue and
            // the red car of the match is elsewhere.
            return AreNeighbours(car->Position(), covered.Position()) &&
                   (covered.Tarpaulin() == FieldColor::None || covered.Tarpaulin() == car->Color());
        };
        if (List::Any(cars, uncovers)) {
            Remove(covered, true);
        }
    }
}

}  // namespace Jastrel::Gameplay
