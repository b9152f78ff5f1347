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
class IBonusCarController;
class ColorController;
class IDelayService;
class EscapeController;
class IFlyAnimationController;
class IGameplaySoundEvents;
class MatchController;
class IMoveController;
class IMoveStrategy;
class MovesLeftController;
class IScoreController;
class SignController;
class ISpawnController;
class SpecialMoveController;
class ITargetController;
class TileCleaner;

/// A running board with its rules, and the one way by which the rules reach each other. Build it, which makes the rules
/// that need nothing from outside, fill the other slots, add the fields, `Start` it, and `Update` it every frame until
/// `Destroy`.
class BoardControllerBase : public BoardGrid, public IPlayedLevel, public IGameplayUpdatable {
public:
    /// The arguments are the board's.
    BoardControllerBase(BoardModel model, GameSettings settings, int wildcardSeed,
                        std::function<void(std::function<void()> release)> releases = {});
    ~BoardControllerBase() override;

    /// Ends at `Destroy`, and with it every delay and task of the rules.
    LifetimeRef Life() const override { return BoardGrid::Life(); }
    const GameSettings& Settings() const override { return BoardGrid::Settings(); }
    const BoardModel& Model() const override { return BoardGrid::Model(); }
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

    /// The slots, which `CreateLevelRules` fills. Reading an empty one throws.
    ISpawnController& SpawnController() const override { return Require(spawnController_.get(), "SpawnController"); }
    IMoveController& MoveController() const override { return Require(moveController_.get(), "MoveController"); }
    Gameplay::MatchController& MatchController() const override {
        return Require(matchController_.get(), "MatchController");
    }
    ITargetController& TargetController() const override {
        return Require(targetController_.get(), "TargetController");
    }
    IBonusCarController& BonusCarController() const { return Require(bonusCarController_.get(), "BonusCarController"); }
    IScoreController& ScoreController() const override { return Require(scoreController_.get(), "ScoreController"); }
    Gameplay::BehaviourController& BehaviourController() const override {
        return Require(behaviourController_.get(), "BehaviourController");
    }
    IGameplaySoundEvents& SoundEvents() const { return Require(soundEvents_.get(), "SoundEvents"); }
    IFlyAnimationController& FlyAnimationController() const {
        return Require(flyAnimationController_.get(), "FlyAnimationController");
    }
    IDelayService& DelayService() const { return Require(delayService_, "DelayService"); }

    /// Fill a slot before building the controllers that subscribe to it: the move controller first.
    void SetSpawnController(std::unique_ptr<ISpawnController> value);
    void SetMoveController(std::unique_ptr<IMoveController> value);
    void SetMatchController(std::unique_ptr<Gameplay::MatchController> value);
    void SetTargetController(std::unique_ptr<ITargetController> value);
    void SetBonusCarController(std::unique_ptr<IBonusCarController> value);
    void SetScoreController(std::unique_ptr<IScoreController> value);
    void SetBehaviourController(std::unique_ptr<Gameplay::BehaviourController> value);
    void SetSoundEvents(std::unique_ptr<IGameplaySoundEvents> value);
    void SetFlyAnimationController(std::unique_ptr<IFlyAnimationController> value);
    /// Not owned: the clock outlives the game.
    void SetDelayService(IDelayService& value) { delayService_ = &value; }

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
    template <typename T>
    static T& Require(T* value, const char* slot) {
        if (value == nullptr) {
            ThrowEmptySlot(slot);
        }
        return *value;
    }
    [[noreturn]] static void ThrowEmptySlot(const char* slot);

    void Complete(bool won);

    Event<bool> onCompleted_;
    Event<> onOutOfMoves_;
    bool started_ = false;
    bool completed_ = false;
    bool wasDestroyed_ = false;
    std::optional<int> movesWhenOut_;  // set while running out of moves has been reported

    IDelayService* delayService_ = nullptr;
    std::unique_ptr<IMoveStrategy> carMoveStrategy_;
    std::unique_ptr<Gameplay::ColorController> colorController_;
    std::unique_ptr<Gameplay::SpecialMoveController> specialMoveController_;
    std::unique_ptr<ISpawnController> spawnController_;
    std::unique_ptr<IMoveController> moveController_;
    std::unique_ptr<Gameplay::MatchController> matchController_;
    std::unique_ptr<Gameplay::MovesLeftController> movesLeftController_;
    std::unique_ptr<ITargetController> targetController_;
    std::unique_ptr<IBonusCarController> bonusCarController_;
    std::unique_ptr<IScoreController> scoreController_;
    std::unique_ptr<Gameplay::BehaviourController> behaviourController_;
    std::unique_ptr<Gameplay::EscapeController> escapeController_;
    std::unique_ptr<Gameplay::SignController> signController_;
    std::unique_ptr<Gameplay::TileCleaner> tileCleaner_;
    std::unique_ptr<IGameplaySoundEvents> soundEvents_;
    std::unique_ptr<IFlyAnimationController> flyAnimationController_;
};

}  // namespace Jastrel::Gameplay
