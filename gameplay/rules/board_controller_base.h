#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "gameplay/board/board_grid.h"
#include "gameplay/board/life_cycle.h"
#include "gameplay/rules/i_played_level.h"

namespace Jastrel::Gameplay {

class BehaviourController;
class BoardControllerBase;
class IBoardViewBase;
class IBonusCarAnimatorFactory;
class IBonusCarController;
class ColorController;
class IDelayService;
class EscapeController;
class IFlyAnimationController;
class IGameplaySoundEvents;
class MatchController;
class MovePhaseFactory;
class IMoveController;
class IMoveStrategy;
class MovesLeftController;
class IScoreController;
class SignController;
class ISpawnController;
class SpecialMoveController;
class ITargetController;
class ITargetStrategyViewFactory;
class TileCleaner;

/// How the rules are shown: what differs between the game on screen, the player without one, and a test. The board
/// asks for each part once, while it builds its rules, and keeps only what the `Create` calls give it and the view.
class IRuleParts {
public:
    virtual ~IRuleParts() = default;

    /// Must outlive the board.
    virtual IBoardViewBase& View() = 0;
    virtual MovePhaseFactory& Phases() = 0;
    virtual ITargetStrategyViewFactory& GoalViews() = 0;
    virtual IBonusCarAnimatorFactory& BoosterAnimators() = 0;
    virtual std::unique_ptr<IGameplaySoundEvents> CreateSoundEvents() = 0;
    virtual std::unique_ptr<ISpawnController> CreateSpawnController(BoardControllerBase& board) = 0;
    virtual std::unique_ptr<IFlyAnimationController> CreateFlyAnimationController(BoardControllerBase& board) = 0;
};

/// A running board with its rules, and the one way by which the rules reach each other. Build it, which makes the rules
/// that need nothing from outside, add the fields, `CreateRules`, `Start` it, and `Update` it every frame until
/// `Destroy`.
class BoardControllerBase : public BoardGrid, public IPlayedLevel, public IGameplayUpdatable {
public:
    /// The clock must outlive the board.
    BoardControllerBase(BoardModel model, GameSettings settings, int wildcardSeed, IDelayService& delays,
                        std::function<void(std::function<void()> release)> releases = {});
    ~BoardControllerBase() override;

    /// Ends at `Destroy`, and with it every delay and task of the rules. The three are final, since the constructor
    /// hands them to the controllers it makes.
    LifetimeRef Life() const final { return BoardGrid::Life(); }
    const GameSettings& Settings() const final { return BoardGrid::Settings(); }
    const BoardModel& Model() const final { return BoardGrid::Model(); }
    Gameplay::FinderModule& FinderModule() override { return BoardGrid::FinderModule(); }
    const Gameplay::FinderModule& FinderModule() const override { return BoardGrid::FinderModule(); }
    Gameplay::BlockedModule& BlockedModule() override { return BoardGrid::BlockedModule(); }
    const Gameplay::ArrowModule& ArrowModule() const override { return BoardGrid::ArrowModule(); }
    const Gameplay::BoundsModule& BoundsModule() const override { return BoardGrid::BoundsModule(); }
    using BoardGrid::GetField;
    using BoardGrid::GetTile;
    TileModel* GetTile(Point point) const override { return BoardGrid::GetTile(point); }
    FieldModel* GetField(Point point) const override { return BoardGrid::GetField(point); }
    bool IsTileOutsideBoard(Point point) const override { return BoardGrid::IsTileOutsideBoard(point); }
    Event<FieldModel&>& OnFieldMoved() override { return BoardGrid::OnFieldMoved(); }

    /// Made with the board.
    IMoveStrategy& CarMoveStrategy() const { return *carMoveStrategy_; }
    Gameplay::SpecialMoveController& SpecialMoveController() const { return *specialMoveController_; }
    /// The car supply, which `CreateLevelRules` fills.
    Gameplay::ColorController& ColorController() const override { return *colorController_; }
    Gameplay::MovesLeftController& MovesLeftController() const override { return *movesLeftController_; }
    Gameplay::EscapeController& EscapeController() const override { return *escapeController_; }
    Gameplay::SignController& SignController() const { return *signController_; }
    Gameplay::TileCleaner& TileCleaner() const override { return *tileCleaner_; }

    IDelayService& DelayService() const { return delays_; }

    /// Makes the rules that the fields are played by, in one order, each with the others that it uses. Once, after the
    /// fields are laid: the rules hear nothing of how the level was built. Reading one of them before throws.
    void CreateRules(IRuleParts& parts);
    ISpawnController& SpawnController() const override;
    IMoveController& MoveController() const override;
    Gameplay::MatchController& MatchController() const override;
    ITargetController& TargetController() const override;
    IBonusCarController& BonusCarController() const;
    IScoreController& ScoreController() const override;
    Gameplay::BehaviourController& BehaviourController() const override;
    IGameplaySoundEvents& SoundEvents() const;
    IFlyAnimationController& FlyAnimationController() const;

    /// True for a win.
    Event<bool>& OnCompleted() override { return onCompleted_; }
    Event<>& OnOutOfMoves() override { return onOutOfMoves_; }

    virtual void Start();
    bool Update(float deltaTime) override;
    /// The end rule: complete goals win; else no free arrow loses; else no moves left is out of moves. It may run any
    /// number of times: a game completes once, and runs out of moves once until moves are added.
    void FinishIfShould() override;
    /// Ends the game from outside, as a win if the goals are complete.
    void Finish();
    void OutOfMoves() { onOutOfMoves_.Invoke(); }
    virtual void Destroy();

private:
    struct Rules;
    Rules& Built() const;

    void Complete(bool won);

    Event<bool> onCompleted_;
    Event<> onOutOfMoves_;
    bool started_ = false;
    bool completed_ = false;
    bool wasDestroyed_ = false;
    std::optional<int> movesWhenOut_;  // set while running out of moves has been reported

    IDelayService& delays_;
    std::unique_ptr<IMoveStrategy> carMoveStrategy_;
    std::unique_ptr<Gameplay::ColorController> colorController_;
    std::unique_ptr<Gameplay::SpecialMoveController> specialMoveController_;
    std::unique_ptr<Gameplay::MovesLeftController> movesLeftController_;
    std::unique_ptr<Gameplay::EscapeController> escapeController_;
    std::unique_ptr<Gameplay::SignController> signController_;
    std::unique_ptr<Gameplay::TileCleaner> tileCleaner_;
    std::unique_ptr<Rules> rules_;
};

}  // namespace Jastrel::Gameplay
