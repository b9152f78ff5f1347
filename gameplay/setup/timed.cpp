/*
 * Plays the rules out over time: the presentation is told what to show and for how long, the
 * board's delay service lets that time pass, and then the rules go on. PresentedBoard keeps the
 * FieldPresenters, which pass moves to a mover from CreateMover and hits to a reaction from
 * CreateHitReaction; MoveTimer and HitTimer do the showing and waiting for these. Moves, hits and
 * goal flights hold the board's lock until they end, so one that never ended would keep the board
 * locked.
 */
#include "gameplay/setup/timed.h"

#include "gameplay/behaviours/hit_reactions.h"
#include "gameplay/field/field_creator_utils.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/movers/road_following_vehicle_helper_base.h"
#include "gameplay/phases/movers/roller_move_strategy.h"
#include "gameplay/phases/movers/vehicle_moves.h"
#include "gameplay/phases/rails/rail_vehicle_escape_base.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/setup/game_presentation.h"
#include "gameplay/targets/i_target_controller.h"

namespace Jastrel::Gameplay {

// The handlers capture this, so a presenter must stay at one address while listening_ lasts.
// mover_ may be null, which Move allows for; a null reaction_ means that hits are not subscribed
// to.
FieldPresenter::FieldPresenter(Stage stage, FieldModel& field)
    : stage_(stage),
      field_(field),
      mover_(CreateMover(stage, field)),
      reaction_(CreateHitReaction(stage, field)),
      listening_(stage.board.Life()) {
    field.OnDestroy().Subscribe(listening_, [this](FieldModel&) { listening_.End(); });
    // The event drops the task, so its sender does not wait for the move; the handler set in the
    // next statement returns it, so there the move can be awaited.
    field.PositionChanged().Subscribe(listening_, [this](Point from, Point to) { Move(from, to); });
    field.SetPositionChangedAsync(listening_, [this](Point from, Point to) { return Move(from, to); });
    if (reaction_) {
        field.OnHit().Subscribe(listening_, [this](int count, HitType type) { Hit(count, type); });
        // An action brings its own effect and is run on the field directly, past reaction_. A
        // field without a reaction still ignores it, because of the check above.
        field.OnHitAction().Subscribe(listening_, [this](const auto& action) { action->Execute(field_); });
    }
    if (FieldCreatorUtils::IsSilo(field) || FieldCreatorUtils::IsFountain(field)) {
        // HitObstacle uses reaction_ without a check, so CreateHitReaction must keep giving silos
        // and fountains a reaction.
        field.SetHitReactionHandler(listening_, [this](HitContext hit) { return HitObstacle(hit.hitType); });
    }
    if (field.BoostType() == BoostType::JOKER || field.BoostType() == BoostType::TOWTRUCK) {
        field.SetColorChangeHandlerAsync(listening_, [this](FieldColor, FieldColor) { return ChangeColor(); });
    }
}

Task<> FieldPresenter::Move(Point source, Point destination) {
    const auto hold = stage_.board.Locker().Hold("FieldView:PositionChange", "FieldView:OnPositionTweenFinished");
    if (mover_) co_await mover_->Move(source, destination, nullptr);
    // Told while the hold still lasts, as it ends with the coroutine, so listeners can take the
    // lock themselves before this one is given up. Without a mover this comes at once.
    stage_.board.OnFieldMoved().Invoke(field_);
}

Task<> FieldPresenter::Hit(int participantsCount, HitType type) {
    const auto hold = stage_.board.Locker().Hold("FieldView:OnHit", "FieldView:OnHitFinished");
    co_await reaction_->ExecuteAsync(participantsCount, type);
}

// The task goes back to whoever dealt the hit, unlike that of Hit, which the event drops. No count
// of participants comes with such a hit, so 0 is passed.
Task<> FieldPresenter::HitObstacle(HitType type) {
    Locker& locker = stage_.board.Locker();
    const auto hold = field_.IsSilo()
                          ? locker.Hold("FieldView:OnHitAsync-silo", "FieldView:OnHitAsyncFinished-silo")
                          : locker.Hold("FieldView:OnHitAsync-fountain", "FieldView:OnHitAsyncFinished-fountain");
    co_await reaction_->ExecuteAsync(0, type);
}

// The booster's phase holds the lock meanwhile.
Task<> FieldPresenter::ChangeColor() {
    // Only jokers and tow trucks get this handler, so whatever is not a joker is a tow truck.
    const float seconds = field_.IsJoker() ? Durations::kJokerSplash : Durations::kTowTruckCall;
    stage_.presentation.ShowColorChange(field_, seconds);
    return stage_.Wait(seconds);
}

void PresentedBoard::Attach() {
    BoardControllerBase& board = stage_.board;
    // These fields get a presenter but no ShowField, which only CreateField calls. A deque leaves
    // its elements in place when more are added at the end, and the presenters' handlers depend on
    // that.
    for (FieldModel* field : board.Model().GameFields()) presenters_.emplace_back(stage_, *field);
    board.FieldViewCreationRequested().Subscribe(board.Life(), [this](FieldModel& field) { CreateField(field); });
    board.FieldEvents().FieldStatusChanged().Subscribe(board.Life(),
                                                       [this](FieldModel&, CarStateTypes state, int /*from*/, int to) {
                                                           // A change to 0 needs no wait, and before Start
                                                           // nothing here takes the lock.
                                                           if (started_ && state == CarStateTypes::TARRED && to > 0)
                                                               WaitForTar();
                                                       });
}

void PresentedBoard::CreateField(FieldModel& model) {
    // A second presenter would play each of the field's moves and hits twice.
    const auto presentsIt = [&](const FieldPresenter& presenter) { return &presenter.Field() == &model; };
    if (std::none_of(presenters_.begin(), presenters_.end(), presentsIt)) presenters_.emplace_back(stage_, model);
    stage_.presentation.ShowField(model);
}

void PresentedBoard::ShowScoreFx(int score, std::string_view color, Point point) {
    ShowScoreFxDelayed(score, color, point, 0);
}

void PresentedBoard::ShowScoreFxDelayed(int score, std::string_view color, Point point, float delay) {
    stage_.presentation.ShowPoints(score, color, point, delay);
}

// Gives gaps in milliseconds, while Durations are in seconds. The first is the entry and the
// others one cell each, so 3 tiles give entry, cell, cell. The list is empty for 0 tiles, and the
// number must not be negative, as the cast would make it huge.
std::vector<float> PresentedBoard::GetTileDestroyTimings(int tileNumber) {
    std::vector<float> gaps(static_cast<size_t>(tileNumber), Durations::kPolicePerCell * 1000);
    if (!gaps.empty()) gaps.front() = Durations::kPoliceEntry * 1000;
    return gaps;
}

// Increase and Decrease have to stay in pairs. Splashes may overlap, and each brings its own pair.
void PresentedBoard::WaitForTar() {
    stage_.board.Locker().Increase("StatusShow Tar: Start");
    stage_.After(Durations::kTarSplash, [this] { stage_.board.Locker().Decrease("StatusShow Tar: End"); });
}

namespace {

class GroundChange final : public ITileTargetStrategyView {
public:
    GroundChange(Stage stage, int targetId) : stage_(stage), targetId_(targetId) {}

    void TargetMet(TileModel& tile) override { stage_.presentation.ShowGroundChange(tile.Position(), targetId_); }
    void Destroy() override {}

private:
    Stage stage_;
    int targetId_;
};

// The time shown and the time waited are the same value, so the task of LandAsync ends when the
// landing on screen does.
class Landing final : public ILandingStrategyView {
public:
    Landing(Stage stage, TargetType aircraft, float seconds) : stage_(stage), aircraft_(aircraft), seconds_(seconds) {}

    Task<> LandAsync(Point targetPoint) override {
        stage_.presentation.ShowLanding(aircraft_, targetPoint, seconds_);
        return stage_.Wait(seconds_);
    }

private:
    Stage stage_;
    TargetType aircraft_;
    float seconds_;
};

}  // namespace

// Strategies is indexed by the goal's id, and the reference is kept across the waits, so the goals
// must not be replaced while an item flies. Snow melts before its flight and so counts later by
// kSnowMelt.
Task<> GoalFlights::Fly(Point cell, int targetId) {
    const auto hold = stage_.board.Locker().Hold("FlyAnimator:Animate", "FlyAnimator:OnComplete");
    ITargetStrategy& goal = *stage_.board.TargetController().Strategies()[targetId];
    if (goal.Type() == TargetType::Snow) co_await stage_.Wait(Durations::kSnowMelt);
    stage_.presentation.ShowGoalFlight(cell, targetId, Durations::kGoalFlight);
    co_await stage_.Wait(Durations::kGoalFlight);
    // Progress is read only after the waits, because flights to one goal can overlap. From 4, two
    // items make 5 and then 6; read at the start, it would be 4 for both and one item would be
    // lost. The hold still lasts, so the lock opens on the new count.
    goal.SetProgress(goal.Progress().current + 1);
}

std::unique_ptr<ITileTargetStrategyView> TargetStrategyViewFactory::CreateSnow(int targetId) {
    return std::make_unique<GroundChange>(stage_, targetId);
}

std::unique_ptr<ITileTargetStrategyView> TargetStrategyViewFactory::CreateGrass(int targetId) {
    return std::make_unique<GroundChange>(stage_, targetId);
}

std::unique_ptr<ILandingStrategyView> TargetStrategyViewFactory::CreateChopper() {
    return std::make_unique<Landing>(stage_, TargetType::Chopper, Durations::kChopperLanding);
}

std::unique_ptr<ILandingStrategyView> TargetStrategyViewFactory::CreateSmallPlane() {
    return std::make_unique<Landing>(stage_, TargetType::SmallPlane, Durations::kPlaneLanding);
}

std::unique_ptr<ILandingStrategyView> TargetStrategyViewFactory::CreateBigPlane() {
    return std::make_unique<Landing>(stage_, TargetType::BigPlane, Durations::kPlaneLanding);
}

namespace {

// isLastHit matters for wrecks and balloons alone: a wreck with 2 hit points left takes
// kGoalObjectHit, and with 0 left kWreckRepair.
float HitDuration(HitKind kind, bool isLastHit) {
    switch (kind) {
        case HitKind::Car: return Durations::kCarHit;
        case HitKind::Cone: return Durations::kConeHit;
        case HitKind::Smog: return Durations::kSmogHit;
        case HitKind::Barrier: return Durations::kBarrierOpening;
        case HitKind::Antenna:
        case HitKind::TrafficLight: return Durations::kPoleHit;
        case HitKind::Silo:
        case HitKind::Fountain: return Durations::kObstacleHit;
        case HitKind::Wreck: return isLastHit ? Durations::kWreckRepair : Durations::kGoalObjectHit;
        case HitKind::Balloon: return isLastHit ? Durations::kBalloonRelease : Durations::kGoalObjectHit;
        default: return Durations::kGoalObjectHit;
    }
}

class HitTimer final : public IHitAnimator {
public:
    HitTimer(Stage stage, FieldModel& field, HitKind kind) : stage_(stage), field_(field), kind_(kind) {}

    Task<> AnimateAsync(int remainingHitPoints, HitType hitType) override {
        return AnimateAsync({hitType, remainingHitPoints});
    }

    Task<> AnimateAsync(HitContext hit) override {
        const float seconds = HitDuration(kind_, hit.hitPoints == 0);
        stage_.presentation.ShowHit(field_, kind_, hit, seconds);
        return stage_.Wait(seconds);
    }

    // A hit runs its course even if another has destroyed the field, since its end is what lowers the lock.
    void Destroy() override {}

private:
    Stage stage_;
    FieldModel& field_;
    HitKind kind_;
};

// The rollers keep their actions until the game ends. They take a crushed car away themselves.
class Crush final : public HitAction {
public:
    Crush(Stage stage, HitKind kind, float seconds, IHitActionFactory::Callback onComplete)
        : HitAction(std::move(onComplete)), stage_(stage), kind_(kind), seconds_(seconds) {}

    // Returns at once. The callback keeps this and a reference to the field, so both have to exist
    // until the time is up.
    void Execute(FieldModel& model) override {
        stage_.presentation.ShowCrush(model, kind_, seconds_);
        stage_.After(seconds_, [this, &model] { Finish(model); });
    }

private:
    void Finish(FieldModel& field) {
        if (kind_ == HitKind::Smog) {
            // The position is read before the field is destroyed below. Smog is the one kind that
            // scores here.
            stage_.ShowPoints(ScoreType::SMOG, GamePlayCarColorTypes::kSmog, field.Position());
            stage_.board.ScoreController().Add(ScoreType::SMOG);
        }
        if (kind_ != HitKind::Car) stage_.board.DestroyField(field);
        // Comes last, so that the callback finds the field already destroyed or, for a car, still
        // to be taken away.
        Complete(field);
    }

    Stage stage_;
    HitKind kind_;
    float seconds_;
};

// A crushed cone takes kConeCrush, not the kConeHit of a common hit, and a car likewise kCarCrush;
// smog takes kSmogHit either way.
class HitActionFactory final : public IHitActionFactory {
public:
    explicit HitActionFactory(Stage stage) : stage_(stage) {}

    std::shared_ptr<IHitAction> CreateRoller(Callback callback) override {
        return std::make_shared<Crush>(stage_, HitKind::Car, Durations::kCarCrush, std::move(callback));
    }
    std::shared_ptr<IHitAction> CreateSmog(Callback completeAction) override {
        return std::make_shared<Crush>(stage_, HitKind::Smog, Durations::kSmogHit, std::move(completeAction));
    }
    std::shared_ptr<IHitAction> CreateStake(Callback completeAction) override {
        return std::make_shared<Crush>(stage_, HitKind::Cone, Durations::kConeCrush, std::move(completeAction));
    }

private:
    Stage stage_;
};

class RollerMoveStrategyAnimator final : public IRollerMoveStrategyAnimator {
public:
    explicit RollerMoveStrategyAnimator(Stage stage) : stage_(stage) {}

    void ShowScoreFX(FieldModel& field) override {
        // Shows what was scored last and adds nothing, so the car has to be scored before this is
        // called.
        const int points = stage_.board.ScoreController().RunCar().GetLast();
        stage_.presentation.ShowPoints(points, field.ColorAsText(), field.Position(), 0);
    }
    // The same value that DurationOf gives a roll, which keeps the strategy in step with the
    // roller's MoveTimer.
    float GetRollerAnimationDuration() const override { return Durations::kRollerStep; }

private:
    Stage stage_;
};

template <class Reaction>
std::unique_ptr<IHitBase> Timed(Stage stage, FieldModel& field, HitKind kind) {
    return std::make_unique<Reaction>(stage.board, field, std::make_unique<HitTimer>(stage, field, kind));
}

template <class Reaction>
std::unique_ptr<IHitBase> Instant(Stage stage, FieldModel& field) {
    return std::make_unique<Reaction>(stage.board, field, std::make_unique<EmptyHitAnimation>());
}

}  // namespace

// The first match wins, so the order of the checks is part of the rule. Checks that take the goals
// depend on what the level asks for, so the same object may react in one level and not in another.
// The HitKind picks the time: a balloon's last hit goes through HitTimer to kBalloonRelease.
std::unique_ptr<IHitBase> CreateHitReaction(Stage stage, FieldModel& field) {
    using namespace FieldCreatorUtils;
    const GameTargets& goals = stage.board.Settings().targets;
    if (field.HasType(FieldType::Car)) return Timed<DestroyOnHit>(stage, field, HitKind::Car);
    if (IsRoadCone(field)) return Timed<DestroyConeOnZeroHitPoints>(stage, field, HitKind::Cone);
    if (IsBatteryCar(field, goals)) return Timed<DoNothingOnHit>(stage, field, HitKind::BatteryCar);
    if (IsBin(field, goals)) return Timed<FlyToScoreOnZeroHitPoints>(stage, field, HitKind::Bin);
    if (IsTire(field, goals)) return Timed<FlyToScoreOnZeroHitPoints>(stage, field, HitKind::Tire);
    if (IsBalloon(field, goals)) return Timed<FlyToScoreOnZeroHitPoints>(stage, field, HitKind::Balloon);
    if (IsWreck(field, goals)) return Timed<FlyToScoreOnZeroHitPoints>(stage, field, HitKind::Wreck);
    if (IsAntenna(field)) return Timed<DestroyOnHit>(stage, field, HitKind::Antenna);
    if (IsTrafficLight(field)) return Timed<DestroyOnHit>(stage, field, HitKind::TrafficLight);
    if (IsBarrier(field)) return Timed<DoNothingOnHit>(stage, field, HitKind::Barrier);
    if (IsSilo(field)) return Timed<DoNothingOnHit>(stage, field, HitKind::Silo);
    if (IsFountain(field)) return Timed<DoNothingOnHit>(stage, field, HitKind::Fountain);
    if (IsSmog(field)) return Timed<AddScoreAndDestroy>(stage, field, HitKind::Smog);
    if (IsCollectable(field)) return Instant<DoNothingOnHit>(stage, field);
    if (IsColorTarget(field, goals)) return Instant<FlyToScore>(stage, field);
    // FieldPresenter then subscribes to neither hits nor hit actions.
    return nullptr;
}

std::unique_ptr<RollerMoveStrategy> CreateRollerStrategy(Stage stage) {
    return std::make_unique<RollerMoveStrategy>(stage.board, std::make_unique<HitActionFactory>(stage),
                                                std::make_unique<RollerMoveStrategyAnimator>(stage));
}

namespace {

// A roll, a rail step and a road stretch take a fixed time, whatever the number of cells. Park has
// no case of its own and takes the time of a drive.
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
        // A destination on the board is a parking bay. No outline is crossed then, so
        // onCarOutOfBounds is not called and only onEscapeEnded follows.
        if (!stage_.board.BoundsModule().IsOutOfBounds(destination)) {
            return Park(source, destination, std::move(onEscapeEnded));
        }
        // A police car keeps its kind; other fields switch to Escape, whatever kind they drive
        // with.
        const bool isPolice = kind_ == MoveKind::Police;
        const int cells = CalculateDiff(source, destination);
        // Two timers run side by side, to the outline and to the end. This one is started first,
        // so if both fall due in one frame, RuleClock still scores the car before it ends the
        // escape.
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
    // Works out the time once, for both the screen and the caller's timer, so that the two agree.
    float Show(MoveKind kind, Point source, Point destination) {
        const float seconds = DurationOf(kind, CalculateDiff(source, destination));
        stage_.presentation.ShowMove(field_, {kind, source, destination, seconds});
        return seconds;
    }

    void Park(Point source, Point bay, std::function<void()> onParked) {
        stage_.After(Show(MoveKind::Park, source, bay), [this, bay, onParked = std::move(onParked)] {
            stage_.ShowPoints(ScoreType::TAXI, GamePlayCarColorTypes::kTarget, bay);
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
        // Has to come before the base call, which takes the movement over and leaves this pointer
        // null.
        movement->SetPreviousDirection(field.Direction());
        RailVehicleEscapeBase::Execute(field, std::move(movement));
    }

private:
    void WaitForBounceAnimToEnd(FieldModel& field) override {
        // Waits for the same kRailBounce that Execute shows, so the two have to be changed
        // together. The points are placed by the field's position before AfterBounceAnim lets the
        // rules go on.
        stage_.After(Durations::kRailBounce, [this, &field] {
            stage_.ShowPoints(GetScore(field), GamePlayCarColorTypes::kTarget, field.Position());
            AfterBounceAnim(field);
        });
    }

    Stage stage_;
};

class RoadFollowingVehicleHelper final : public RoadFollowingVehicleHelperBase {
public:
    explicit RoadFollowingVehicleHelper(Stage stage) : RoadFollowingVehicleHelperBase(stage.board), stage_(stage) {}

    void EscapeAfterDelay(float finishDelay, FieldModel& field, std::function<void(FieldModel&)> afterEscape) override {
        // The points are placed by the field's position, so they are shown before Escape sends it
        // off. The delay is in seconds.
        stage_.After(finishDelay, [this, &field, afterEscape = std::move(afterEscape)] {
            stage_.ShowPoints(GetScore(field), GamePlayCarColorTypes::kTarget, field.Position());
            Escape(field);
            afterEscape(field);
        });
    }

private:
    Stage stage_;
};

// Covers the movers built from a board, a field and an animator; TaxiMove also wants the locker,
// so CreateMover builds it directly.
template <class Mover>
std::unique_ptr<IMove> Make(Stage stage, FieldModel& field, MoveKind kind) {
    return std::make_unique<Mover>(stage.board, field, std::make_unique<MoveTimer>(stage, field, kind));
}

}  // namespace

// The first match wins, as in CreateHitReaction. The MoveKind sets the time of a common move: a
// Drive over 3 cells takes Durations::Drive(3), a Rail step kRailStep. For escapes, MoveTimer only
// looks at whether it is Police.
std::unique_ptr<IMove> CreateMover(Stage stage, FieldModel& field) {
    using namespace FieldCreatorUtils;
    const GameTargets& goals = stage.board.Settings().targets;
    if (IsCarMovement(field) || IsBatteryCar(field, goals) || IsRunnerMovement(field) ||
        IsAmbulanceMovement(field, goals)) {
        return Make<CarMove>(stage, field, MoveKind::Drive);
    }
    if (IsPlowMovement(field)) return Make<SnowPlowMove>(stage, field, MoveKind::Drive);
    if (IsTaxiMovement(field, goals)) {
        return std::make_unique<TaxiMove>(stage.board, stage.board.Locker(), field,
                                          std::make_unique<MoveTimer>(stage, field, MoveKind::Drive));
    }
    if (IsPoliceCarMovement(field)) return Make<PoliceMove>(stage, field, MoveKind::Police);
    if (IsRollerMovement(field)) return Make<RollerMove>(stage, field, MoveKind::Roll);
    if (IsRallyRaceMovement(field, goals)) return Make<PathVehicleMove>(stage, field, MoveKind::Road);
    // By what the field is, not by its tile: grass may have grown over the rail where a wagon appears.
    if (field.IsWagon() || (IsTarget(field) && goals.IsIdOfType(field.Id(), TargetsInfo::kRailVehicles))) {
        return Make<PathVehicleMove>(stage, field, MoveKind::Rail);
    }
    // FieldPresenter::Move then skips the wait and reports the move straight away.
    return nullptr;
}

std::unique_ptr<IPathFollowingVehicleEscape> RailMoveHelperFactory::CreateRailVehicleEscape(
    BoardControllerBase&, IBoardViewBase&, IRailVehicleMoveHelper& moveHelper) {
    return std::make_unique<RailVehicleEscape>(stage_, moveHelper);
}

std::unique_ptr<IRoadFollowingVehicleHelper> RailMoveHelperFactory::CreateRoadVehicleEscape(BoardControllerBase&,
                                                                                            IBoardViewBase&) {
    return std::make_unique<RoadFollowingVehicleHelper>(stage_);
}

namespace {

class ClownSplash final : public IClownSplashAnimator {
public:
    explicit ClownSplash(Stage stage) : stage_(stage) {}

    Task<> AnimateAsync(Point position) override {
        stage_.presentation.ShowClownSplash(position, Durations::kClownSplash);
        return stage_.Wait(Durations::kClownSplash);
    }

private:
    Stage stage_;
};

}  // namespace

void SpawnController::BeforeCreateField(std::function<void()> continuation) {
    // The car and its cell are read now, at the start of the flight. The field is made only by the
    // continuation, so without that call the car would never reach the board.
    stage_.presentation.ShowCarSent(CarToSpawn(), PointToSpawn(), Durations::kCarFlyIn);
    stage_.After(Durations::kCarFlyIn, std::move(continuation));
}

void BoostController::SetActiveBoost(BoostType boostType) {
    // Comes before the base call, while ActiveBoost still gives the old choice; afterwards both
    // arguments could be the new one.
    stage_.presentation.ShowBoostSelection(ActiveBoost(), boostType);
    BoostControllerBase::SetActiveBoost(boostType);
}

std::unique_ptr<IClownSplashAnimator> BonusCarAnimatorFactory::CreateClown() {
    return std::make_unique<ClownSplash>(stage_);
}

}  // namespace Jastrel::Gameplay
