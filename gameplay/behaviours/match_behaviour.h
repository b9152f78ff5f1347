/*
 * Base for behaviours that react to matches: Init subscribes CarsMatched to the match controller,
 * and Destroy ends the lifetime that carries the subscription.
 */
#pragma once

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

/// A behaviour that hears of every matched run while it is attached.
template <typename Interface>
class MatchBehaviour : public Interface {
public:
    void Init() override {
        board_.MatchController().OnCarsMatched().Subscribe(listening_,
                                                           [this](const FieldList& cars) { CarsMatched(cars); });
    }
    void Destroy() final { listening_.End(); }

protected:
    // The lifetime hangs on the board's, so listening stops with the board even if nobody detaches
    // the behaviour.
    explicit MatchBehaviour(BoardControllerBase& board) : board_(board), listening_(board.Life()) {}

    virtual void CarsMatched(const FieldList& cars) = 0;

    // Usually the last step of MoveFinished. The controller calls Destroy in turn but keeps the
    // object, so returning into it is still valid.
    void DetachIf(bool done) {
        if (done) {
            board_.BehaviourController().DetachBehaviour(*this);
        }
    }

    BoardControllerBase& board_;
    Lifetime listening_;
};

inline bool IsNextToAny(const FieldModel& field, const FieldList& cars) {
    return List::Any(cars, [&](const FieldModel* car) { return AreNeighbours(car->Position(), field.Position()); });
}

}  // namespace Jastrel::Gameplay
