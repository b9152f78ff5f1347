#pragma once

// The timed stage: how the rules are played out on screen, at the pace of the durations.

#include <deque>

#include "gameplay/behaviours/i_hit.h"
#include "gameplay/board/i_board_view_base.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/boosters/boost_controller_base.h"
#include "gameplay/boosters/i_bonus_car_animator_factory.h"
#include "gameplay/phases/movers/i_move.h"
#include "gameplay/phases/movers/roller_move_strategy.h"
#include "gameplay/phases/rails/rail_move_helper_factory_base.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/game_presentation.h"
#include "gameplay/targets/i_fly_animation_controller.h"
#include "gameplay/targets/i_target_strategy_view_factory.h"

namespace Jastrel::Gameplay {

/// What the classes of this file work with. Each stands where the rules expect an animator: it tells the
/// presentation what to show, lets the duration pass on the game's clock, and does what is due at the end.
struct Stage {
    BoardControllerBase& board;
    GamePresentation& presentation;

    void After(float seconds, std::function<void()> action) const {
        board.DelayService().Delay(board.Life(), std::move(action), seconds);
    }

    Task<> Wait(float seconds) const { return board.DelayService().DelayAsync(board.Life(), seconds * 1000); }

    void ShowPoints(ScoreType type, std::string_view color, Point cell) const {
        presentation.ShowPoints(board.ScoreController().GetPoints(type), color, cell, 0);
    }
};

/// Answers a field's moves, hits and changes of colour with its mover and its hit reaction, and holds the board's lock
/// while they run. It stops listening when the field is destroyed; what has begun by then runs to its end.
class FieldPresenter {
public:
    FieldPresenter(Stage stage, FieldModel& field);

    const FieldModel& Field() const { return field_; }
    LifetimeRef Life() const { return stage_.board.Life(); }

private:
    Task<> Move(Point source, Point destination);
    Task<> Hit(int participantsCount, HitType type);
    Task<> HitObstacle(HitType type);
    Task<> ChangeColor();

    Stage stage_;
    FieldModel& field_;
    std::unique_ptr<IMove> mover_;
    std::unique_ptr<IHitBase> reaction_;
    Lifetime listening_;
};

/// The rules' side of the board on screen. It keeps every field's presenter until the game ends.
class PresentedBoard final : public IBoardViewBase {
public:
    explicit PresentedBoard(Stage stage) : stage_(stage) {}

    /// Gives the fields on the board their presenters, and from now on every field that asks for a view.
    void Attach();
    /// Until then the level's intro may show statuses without the rules taking it for a move.
    void Start() { started_ = true; }

    void CreateField(FieldModel& model) override;
    void ShowScoreFx(int score, std::string_view color, Point point) override;
    void ShowScoreFxDelayed(int score, std::string_view color, Point point, float delay) override;
    void RefreshScore() override { onScoreRefresh_.Invoke(); }
    Event<>& OnScoreRefresh() override { return onScoreRefresh_; }
    std::vector<float> GetTileDestroyTimings(int tileNumber) override;

private:
    void WaitForTar();

    Stage stage_;
    std::deque<FieldPresenter> presenters_;
    bool started_ = false;
    Event<> onScoreRefresh_;
};

/// Counts a goal item at the end of its flight. The end rule waits for it, since the flight holds the lock.
class GoalFlights final : public IFlyAnimationController {
public:
    explicit GoalFlights(Stage stage) : stage_(stage), lifetime_(stage.board.Life()) {}

    void AnimateTarget(Point position, int targetId) override { Fly(position, targetId); }
    void Destroy() override { lifetime_.End(); }
    LifetimeRef Life() const { return lifetime_; }

private:
    Task<> Fly(Point cell, int targetId);

    Stage stage_;
    Lifetime lifetime_;
};

class TargetStrategyViewFactory final : public ITargetStrategyViewFactory {
public:
    explicit TargetStrategyViewFactory(Stage stage) : stage_(stage) {}

    std::unique_ptr<ITileTargetStrategyView> CreateSnow(int targetId) override;
    std::unique_ptr<ITileTargetStrategyView> CreateGrass(int targetId) override;
    std::unique_ptr<ILandingStrategyView> CreateChopper() override;
    std::unique_ptr<ILandingStrategyView> CreateSmallPlane() override;
    std::unique_ptr<ILandingStrategyView> CreateBigPlane() override;

private:
    Stage stage_;
};

/// Null for a field that ignores hits.
std::unique_ptr<IHitBase> CreateHitReaction(Stage stage, FieldModel& field);

/// The road rollers' rules, with the hits that they deal.
std::unique_ptr<RollerMoveStrategy> CreateRollerStrategy(Stage stage);

/// Null for a field that never moves.
std::unique_ptr<IMove> CreateMover(Stage stage, FieldModel& field);

/// Its trains bounce, and its rally cars pause, before they leave.
class RailMoveHelperFactory final : public RailMoveHelperFactoryBase {
public:
    explicit RailMoveHelperFactory(Stage stage) : stage_(stage) {}

    std::unique_ptr<IPathFollowingVehicleEscape> CreateRailVehicleEscape(BoardControllerBase& controller,
                                                                         IBoardViewBase& view,
                                                                         IRailVehicleMoveHelper& moveHelper) override;
    std::unique_ptr<IRoadFollowingVehicleHelper> CreateRoadVehicleEscape(BoardControllerBase& controller,
                                                                         IBoardViewBase& view) override;

private:
    Stage stage_;
};

/// The car flies to its arrow before it is put on the board.
class SpawnController final : public SpawnControllerBase {
public:
    explicit SpawnController(Stage stage) : SpawnControllerBase(stage.board), stage_(stage) {}

private:
    void OnTileRemembered(Point point) override { stage_.presentation.ShowArrowPressed(point); }
    void OnTileForgotten() override { stage_.presentation.ShowArrowReleased(); }
    void BeforeCreateField(std::function<void()> continuation) override;
    void AfterCarMoveQueued() override { stage_.presentation.ShowCarEntered(*SpawnedField(), PointToSpawn()); }

    Stage stage_;
};

class BoostController final : public BoostControllerBase {
public:
    BoostController(Stage stage, GaragePoolProvider& provider)
        : BoostControllerBase(stage.board, stage.board.Settings(), provider), stage_(stage) {}

private:
    void ShowCarInRibbonPanel(const Car& car) override { stage_.presentation.ShowNextCar(car); }
    void SetActiveBoost(BoostType boostType) override;

    Stage stage_;
};

class BonusCarAnimatorFactory final : public IBonusCarAnimatorFactory {
public:
    explicit BonusCarAnimatorFactory(Stage stage) : stage_(stage) {}

    std::unique_ptr<IClownSplashAnimator> CreateClown() override;

private:
    Stage stage_;
};

}  // namespace Jastrel::Gameplay
