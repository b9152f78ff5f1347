/*
 * Chooses how a field moves and turns each move into a shown animation with a matching wait.
 * CreateMover picks the rules class and gives it a MoveTimer, which works out the seconds from the
 * move's kind and its cells, tells the presentation, and calls back or completes a task when the
 * time is up. Vehicles that leave by rail or road go through the two helpers from
 * RailMoveHelperFactory, which wait, show the points and then hand the field back to their base
 * class.
 */
#include "gameplay/setup/timed/movers.h"

#include "gameplay/field/field_creator_utils.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/movers/road_following_vehicle_helper_base.h"
#include "gameplay/phases/movers/vehicle_moves.h"
#include "gameplay/phases/rails/rail_vehicle_escape_base.h"
#include "gameplay/setup/durations.h"

namespace Jastrel::Gameplay {
namespace {

// Only escapes, police cars and the default depend on the distance. Rolling, rail and road moves
// take a fixed time per call, whatever cells is. Drive and Park both fall to the default, so
// parking 3 cells away takes Durations::Drive(3).
float DurationOf(MoveKind kind, int cells) {
    switch (kind) {
        case MoveKind::Escape: return Durations::Escape(cells);
        case MoveKind::Police: return Durations::Police(cells);
        case MoveKind::Roll: return Durations::kRollerStep;
        case MoveKind::Rail: return Durations::kRailStep;
        case MoveKind::Road: return Durations::kRoadStretch;
        default: return Durations::Drive(cells);
    }
}

class MoveTimer final : public IMoveAnimatorBase {
public:
    MoveTimer(Stage stage, FieldModel& field, MoveKind kind) : stage_(stage), field_(field), kind_(kind) {}

    void AnimateRegular(Point source, Point destination, std::function<void()> continueWith) override {
        stage_.After(Show(kind_, source, destination), std::move(continueWith));
    }

    Task<> AnimateRegularAsync(Point source, Point destination) override {
        return stage_.Wait(Show(kind_, source, destination));
    }

    void AnimateEscape(Point source, Point destination, std::function<void()> onCarOutOfBounds,
                       std::function<void()> onEscapeEnded) override {
        // A destination still on the board means the vehicle parks there. It never crosses the
        // outline, so onCarOutOfBounds is dropped and only onEscapeEnded is called.
        if (!stage_.board.BoundsModule().IsOutOfBounds(destination)) {
            return Park(source, destination, std::move(onEscapeEnded));
        }
        // Police cars keep their own speed on the way out; every other kind switches to Escape,
        // whatever kind it was made with.
        const bool isPolice = kind_ == MoveKind::Police;
        const int cells = CalculateDiff(source, destination);
        // Two timers run side by side, both counted from now. For an escape over 4 cells, the
        // first fires after EscapeToOutline(4) to score and show the crossing, the second after
        // Escape(4) to end the move.
        stage_.After(isPolice ? Durations::PoliceToOutline(cells) : Durations::EscapeToOutline(cells),
                     [this, score = std::move(onCarOutOfBounds)] {
                         score();
                         stage_.presentation.ShowOutlineCrossed(field_);
                     });
        stage_.After(Show(isPolice ? kind_ : MoveKind::Escape, source, destination), std::move(onEscapeEnded));
    }

    // A move runs its course even if the field is destroyed on the way, since its end is what lowers the lock.
    void Destroy() override {}

private:
    // Returns the very seconds that it gave the presentation, so that callers wait exactly as long
    // as the move is shown.
    float Show(MoveKind kind, Point source, Point destination) {
        const float seconds = DurationOf(kind, CalculateDiff(source, destination));
        stage_.presentation.ShowMove(field_, {kind, source, destination, seconds});
        return seconds;
    }

    // The points appear at the bay when the drive is over, just before the rules hear that the
    // vehicle has parked.
    void Park(Point source, Point bay, std::function<void()> onParked) {
        stage_.After(Show(MoveKind::Park, source, bay), [this, bay, onParked = std::move(onParked)] {
            stage_.ShowPoints(ScoreType::TAXI, GamePlayCarColorTypes::TARGET, bay);
            onParked();
        });
    }

    Stage stage_;
    FieldModel& field_;
    MoveKind kind_;
};

class RailVehicleEscape final : public RailVehicleEscapeBase {
public:
    RailVehicleEscape(Stage stage, IRailVehicleMoveHelper& helper)
        : RailVehicleEscapeBase(stage.board, helper), stage_(stage) {}

    void Execute(FieldModel& field, std::unique_ptr<IPathFollowingVehicleMovement> movement) override {
        stage_.presentation.ShowRailExit(field, Durations::kRailBounce);
        // This has to come before the base call, which takes the movement over and leaves the
        // pointer here empty.
        movement->SetPreviousDirection(field.Direction());
        RailVehicleEscapeBase::Execute(field, std::move(movement));
    }

private:
    // Waits as long as the exit shown in Execute, so the two uses of kRailBounce must stay equal.
    // The position is read when the timer fires, before AfterBounceAnim goes on with the field.
    void WaitForBounceAnimToEnd(FieldModel& field) override {
        stage_.After(Durations::kRailBounce, [this, &field] {
            stage_.ShowPoints(GetScore(field), GamePlayCarColorTypes::TARGET, field.Position());
            AfterBounceAnim(field);
        });
    }

    Stage stage_;
};

class RoadFollowingVehicleHelper final : public RoadFollowingVehicleHelperBase {
public:
    explicit RoadFollowingVehicleHelper(Stage stage) : RoadFollowingVehicleHelperBase(stage.board), stage_(stage) {}

    void EscapeAfterDelay(float finishDelay, FieldModel& field, std::function<void(FieldModel&)> afterEscape) override {
        // The field is captured by reference and must live until the delay is over. Its score and
        // position are read before Escape, and afterEscape runs last.
        stage_.After(finishDelay, [this, &field, afterEscape = std::move(afterEscape)] {
            stage_.ShowPoints(GetScore(field), GamePlayCarColorTypes::TARGET, field.Position());
            Escape(field);
            afterEscape(field);
        });
    }

private:
    Stage stage_;
};

template <class Mover>
std::unique_ptr<IMove> Make(Stage stage, FieldModel& field, MoveKind kind) {
    return std::make_unique<Mover>(stage.board, field, std::make_unique<MoveTimer>(stage, field, kind));
}

}  // namespace

// The first match wins. Escape and Park are never chosen here, since MoveTimer switches to them by
// itself when a vehicle leaves or parks. For a field with no mover, FieldPresenter reports the
// move at once.
std::unique_ptr<IMove> CreateMover(Stage stage, FieldModel& field) {
    using namespace FieldCreatorUtils;
    const GameTargets& goals = stage.board.Settings().targets;
    if (IsCarMovement(field) || IsBatteryCar(field, goals) || IsRunnerMovement(field) ||
        IsAmbulanceMovement(field, goals)) {
        return Make<CarMove>(stage, field, MoveKind::Drive);
    }
    if (IsPlowMovement(field)) return Make<SnowPlowMove>(stage, field, MoveKind::Drive);
    if (IsTaxiMovement(field, goals)) {
        // TaxiMove also needs the locker, so Make, which passes three arguments, can't build it.
        return std::make_unique<TaxiMove>(stage.board, stage.board.Locker(), field,
                                          std::make_unique<MoveTimer>(stage, field, MoveKind::Drive));
    }
    if (IsPoliceCarMovement(field)) return Make<PoliceMove>(stage, field, MoveKind::Police);
    if (IsRollerMovement(field)) return Make<RollerMove>(stage, field, MoveKind::Roll);
    if (IsRallyRaceMovement(field, goals)) return Make<PathVehicleMove>(stage, field, MoveKind::Road);
    // By what the field is, not by its tile: grass may have grown over the rail where a wagon appears.
    if (field.IsWagon() || (IsTarget(field) && goals.IsIdOfType(field.Id(), TargetsInfo::RailVehicles))) {
        return Make<PathVehicleMove>(stage, field, MoveKind::Rail);
    }
    return nullptr;
}

// The controller and view passed in are ignored, since stage_ already carries the board.
std::unique_ptr<IPathFollowingVehicleEscape> RailMoveHelperFactory::CreateRailVehicleEscape(
    BoardControllerBase&, IBoardViewBase&, IRailVehicleMoveHelper& moveHelper) {
    return std::make_unique<RailVehicleEscape>(stage_, moveHelper);
}

std::unique_ptr<IRoadFollowingVehicleHelper> RailMoveHelperFactory::CreateRoadVehicleEscape(BoardControllerBase&,
                                                                                            IBoardViewBase&) {
    return std::make_unique<RoadFollowingVehicleHelper>(stage_);
}

}  // namespace Jastrel::Gameplay
