/*
 * Varies the slide of CarMove for each kind of vehicle by overriding the start of the animation or
 * the steps that end it. Moves that go through StartRegular() or StartEscape() come back through
 * those end steps and Complete(). PathVehicleMove and RollerMove ask the animator directly, so
 * they skip the end steps and with them the turn on a sign.
 */
#include "gameplay/phases/movers/vehicle_moves.h"

#include "gameplay/boosters/tile_cleaner.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"

namespace Jastrel::Gameplay {

Task<> PathVehicleMove::AnimateMove(Point source, Point destination) {
    // A move of no cells has nothing to animate, so it completes at once, inside the call.
    if (CalculateDiff(source, destination) == 0) {
        Complete();
        return CompletedTask();
    }
    const auto& bounds = controller_.BoundsModule();
    // Only the step that crosses the edge clips; one that already starts outside does not.
    if (bounds.IsOutOfBounds(destination) && !bounds.IsOutOfBounds(source)) {
        fieldModel_.Clip(source);
    }
    return MoveAnimator().AnimateRegularAsync(source, destination);
}

void PoliceMove::OnRegularMoveEnded() {
    controller_.DestroyField(fieldModel_);
    // The base step comes last: it ends in Complete(), after which this object may be gone.
    CarMove::OnRegularMoveEnded();
}

Task<> RollerMove::AnimateMove(Point source, Point destination) {
    return MoveAnimator().AnimateRegularAsync(source, destination);
}

Task<> SnowPlowMove::AnimateMove(Point source, Point destination) {
    Task<> move = CarMove::AnimateMove(source, destination);
    const Direction direction = fieldModel_.Direction();
    if (direction == Direction::NONE) {
        return CompletedTask();
    }
    Point cell = source;
    // Cleans the cells entered, not the source: a drive from column 2 to column 5 takes 3 steps
    // and cleans 3, 4 and 5.
    for (int steps = CalculateDiff(source, destination); steps > 0; --steps) {
        cell = FinderHelper::GetNextPosition(cell, direction);
        controller_.TileCleaner().CleanSnow(cell);
    }
    return move;
}

TaxiMove::TaxiMove(BoardControllerBase& controller, Locker& locker, FieldModel& model,
                   std::unique_ptr<IMoveAnimatorBase> animator)
    : CarMove(controller, model, std::move(animator)), locker_(locker) {}

Task<> TaxiMove::AnimateMove(Point source, Point destination) {
    isParking_ = IsOwnParking(destination);
    if (isParking_) {
        locker_.Increase("TaxiTargetStrategy:Park");
        return StartEscape(source, destination);
    }
    const auto hold = locker_.Hold("TaxiTargetStrategy:MoveNext", "TaxiTargetStrategy:MoveFinished");
    return CarMove::AnimateMove(source, destination);
}

void TaxiMove::OnEscapeEnded() {
    if (isParking_) {
        // Goal and score are handled before the lock is lowered, since its release can resume the
        // move loop and end the move.
        controller_.FlyAnimationController().AnimateTarget(fieldModel_.Position(), fieldModel_.Id());
        controller_.ScoreController().Add(ScoreType::TAXI);
        locker_.Decrease("TaxiTargetStrategy:OnParked");
    }
    CarMove::OnEscapeEnded();
}

bool TaxiMove::IsOwnParking(Point position) const {
    const TileModel* tile = controller_.GetTile(position);
    // A barrier above 0 makes even a matching cell an ordinary stop.
    return tile && tile->Id() == fieldModel_.Id() && tile->Barrier() == 0;
}

}  // namespace Jastrel::Gameplay
