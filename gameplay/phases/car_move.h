#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "gameplay/level/primitives.h"
#include "gameplay/phases/movers/i_move.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class FieldModel;

/// The number of cells of a straight move.
inline int CalculateDiff(Point source, Point destination) {
    return std::abs((destination - source).Sum());
}

/// The move of cars, garbage trucks, ambulances and battery cars: a slide that ends with a turn when it stops on a
/// sign, or an escape when it ends outside the board.
class CarMove : public IMove {
public:
    CarMove(BoardControllerBase& controller, FieldModel& model, std::unique_ptr<IMoveAnimatorBase> animator);

    IMoveAnimatorBase& MoveAnimator() final { return *animator_; }
    void Destroy() override;
    Task<> Move(Point source, Point destination, std::function<void()> onComplete) final;

protected:
    virtual Task<> AnimateMove(Point source, Point destination);
    virtual void OnRegularMoveEnded();
    virtual void OnEscapeStarted();
    virtual void OnEscapeEnded();

    /// Each starts an animation that ends in the steps above.
    Task<> StartRegular(Point source, Point destination);
    Task<> StartEscape(Point source, Point destination);

    /// Completes the move's task and calls back. Whoever waited may delete this object, so nothing may follow.
    void Complete();

    BoardControllerBase& controller_;
    FieldModel& fieldModel_;

private:
    Task<> NewTask();
    void TurnIfCan();

    /// A callback for the animator, which does nothing once the game has ended.
    template <void (CarMove::*Step)()>
    std::function<void()> Callback();

    std::unique_ptr<IMoveAnimatorBase> animator_;
    std::function<void()> onMoveComplete_;
    std::optional<Completion<>> taskSource_;
    LifetimeRef boardLife_;
};

}  // namespace Jastrel::Gameplay
