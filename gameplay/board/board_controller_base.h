#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "gameplay/board/field_event_dispatcher.h"
#include "gameplay/board/finder_module.h"
#include "gameplay/board/i_played_level.h"
#include "gameplay/board/life_cycle.h"
#include "gameplay/board/modules.h"
#include "gameplay/field/board_model.h"
#include "gameplay/field/field_model_creator.h"
#include "gameplay/field/random_numbers.h"
#include "gameplay/level/game_settings.h"
#include "gameplay/level/primitives.h"
#include "shared/core/lifetime.h"

namespace Jastrel::Gameplay {

class IBehaviourController;
class IBonusCarController;
class IColorController;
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

/// What the making of a level's fields tells the wiring of its rules.
struct BoardHelper {
    bool roller = false;
};

class LockHold;

/// Counts the animations and delays that the board is waiting for. The move loop steps, and taps are accepted, only
/// while the count is zero. A `source` merely labels the trace.
class Locker final {
public:
    using Logger = std::function<void(std::string_view line)>;

    /// Is handed each release and decides when to run it. The function is empty when nobody listens.
    using Dispatcher = std::function<void(std::function<void()> release)>;

    /// Without a dispatcher the handlers run inside Decrease, which would resume the move loop in the middle of a
    /// phase: a board that is played needs one.
    explicit Locker(Logger loggerFunc = {}, Dispatcher mainThreadDispatcher = {});

    /// `handler` runs each time the count returns to zero. The call may come a frame later, when the lock has already
    /// been raised again, so a handler checks IsUnlocked before it acts.
    void OnUnlocked(LifetimeRef lifetime, std::function<void()> handler);
    /// The count is not clamped: pair every Increase with exactly one Decrease.
    void Increase(std::string_view source);
    void Decrease(std::string_view source);
    bool IsUnlocked() const { return value_ == 0; }
    /// Drops the handlers and ends Life. The count itself keeps working.
    void Destroy();
    LifetimeRef Life() const { return lifetime_; }
    /// Raises the lock until the result goes out of scope. `endLabel` is not copied: pass a literal.
    [[nodiscard]] LockHold Hold(std::string_view startLabel, std::string_view endLabel);

    int Value() const { return value_; }

private:
    struct Handler {
        LifetimeRef lifetime;
        std::function<void()> call;
    };

    std::function<void()> ReleaseNotification() const;

    Logger loggerFunc_;
    Dispatcher mainThreadDispatcher_;
    /// Replaced, never changed: a release that is delivered later reaches only those who listened when it happened.
    std::shared_ptr<const std::vector<Handler>> handlers_;
    int value_ = 0;
    Lifetime lifetime_;
};

/// One raise of the lock. Letting go of it after the lock has been destroyed does nothing.
class LockHold {
public:
    LockHold(LockHold&& other) noexcept
        : locker_(std::exchange(other.locker_, nullptr)),
          lockerLife_(std::move(other.lockerLife_)),
          endLabel_(other.endLabel_) {}

    ~LockHold() { Release(); }

    /// Lets go early.
    void Release() {
        Locker* locker = std::exchange(locker_, nullptr);
        if (locker && lockerLife_.Alive()) {
            locker->Decrease(endLabel_);
        }
    }

private:
    friend class Locker;

    LockHold(Locker& locker, std::string_view endLabel)
        : locker_(&locker), lockerLife_(locker.Life()), endLabel_(endLabel) {}

    Locker* locker_;
    LifetimeRef lockerLife_;
    std::string_view endLabel_;
};

inline LockHold Locker::Hold(std::string_view startLabel, std::string_view endLabel) {
    Increase(startLabel);
    return LockHold(*this, endLabel);
}

/// A running board, and the one way by which the rules reach it and each other. Build it, which makes the rules that
/// need nothing from outside, fill the other slots, add the fields, `Start` it, and `Update` it every frame until
/// `Destroy`.
class BoardControllerBase : public IPlayedLevel, public IGameplayUpdatable {
public:
    /// `wildcardSeed` settles which pair a joker completes when several would do. It is no part of a level's seeds:
    /// the game passes an unseeded draw.
    /// `releases` decides when those who wait for the lock hear that it is free; without one they hear at once.
    BoardControllerBase(BoardModel model, GameSettings settings, int wildcardSeed,
                        std::function<void(std::function<void()> release)> releases = {});
    ~BoardControllerBase() override;
    BoardControllerBase(const BoardControllerBase&) = delete;
    BoardControllerBase& operator=(const BoardControllerBase&) = delete;

    /// Ends at `Destroy`, and with it every delay and task of the rules.
    LifetimeRef Life() const override { return lifetime_; }
    const GameSettings& Settings() const override { return settings_; }
    const BoardModel& Model() const override { return model_; }
    BoardHelper& Helper() { return helper_; }

    Gameplay::FinderModule& FinderModule() override { return finderModule_; }
    const Gameplay::FinderModule& FinderModule() const override { return finderModule_; }
    Gameplay::HolderModule& HolderModule() { return holderModule_; }
    Gameplay::BlockedModule& BlockedModule() override { return blockedModule_; }
    const Gameplay::ArrowModule& ArrowModule() const override { return arrowModule_; }
    const Gameplay::BoundsModule& BoundsModule() const override { return boundsModule_; }
    FieldEventDispatcher& FieldEvents() { return fieldEvents_; }
    FieldModelCreator& ModelCreator() { return modelCreator_; }

    /// Made with the board.
    Gameplay::Locker& Locker() const { return *locker_; }
    IMoveStrategy& CarMoveStrategy() const { return *carMoveStrategy_; }
    Gameplay::SpecialMoveController& SpecialMoveController() const { return *specialMoveController_; }
    Gameplay::MovesLeftController& MovesLeftController() const override { return *movesLeftController_; }
    Gameplay::EscapeController& EscapeController() const override { return *escapeController_; }
    Gameplay::SignController& SignController() const { return *signController_; }
    Gameplay::TileCleaner& TileCleaner() const override { return *tileCleaner_; }

    /// Seeded with the level's car seed; the supply, the boosters and the clouds draw from it.
    RandomNumbers& Random() const { return random_; }

    /// The slots, which `CreateLevelRules` fills. Reading an empty one throws.
    IColorController& ColorController() const override { return Require(colorController_.get(), "ColorController"); }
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
    IBehaviourController& BehaviourController() const override {
        return Require(behaviourController_.get(), "BehaviourController");
    }
    IGameplaySoundEvents& SoundEvents() const { return Require(soundEvents_.get(), "SoundEvents"); }
    IFlyAnimationController& FlyAnimationController() const {
        return Require(flyAnimationController_.get(), "FlyAnimationController");
    }
    IDelayService& DelayService() const { return Require(delayService_, "DelayService"); }

    /// Fill a slot before building the controllers that subscribe to it: the move controller first.
    void SetColorController(std::unique_ptr<IColorController> value);
    void SetSpawnController(std::unique_ptr<ISpawnController> value);
    void SetMoveController(std::unique_ptr<IMoveController> value);
    void SetMatchController(std::unique_ptr<Gameplay::MatchController> value);
    void SetTargetController(std::unique_ptr<ITargetController> value);
    void SetBonusCarController(std::unique_ptr<IBonusCarController> value);
    void SetScoreController(std::unique_ptr<IScoreController> value);
    void SetBehaviourController(std::unique_ptr<IBehaviourController> value);
    void SetSoundEvents(std::unique_ptr<IGameplaySoundEvents> value);
    void SetFlyAnimationController(std::unique_ptr<IFlyAnimationController> value);
    /// Not owned: the clock outlives the game.
    void SetDelayService(IDelayService& value) { delayService_ = &value; }

    /// Outside the grid there is no tile and no field, values are 0, and a cell is not empty.
    using IPlayedLevel::GetField;
    using IPlayedLevel::GetTile;
    TileModel* GetTile(Point point) const override { return model_.GetTile(point); }
    TileModel* GetTile(const FieldModel* field) const { return field ? GetTile(field->Position()) : nullptr; }
    FieldModel* GetField(Point point) const override { return model_.GetField(point); }
    int GetTileValue(Point point) const;
    int GetFieldValue(Point point) const;
    bool IsTileEmpty(Point point) const {
        const TileModel* tile = GetTile(point);
        return tile != nullptr && tile->IsEmpty();
    }
    /// No tile, or one that is blocked by something other than a barrier.
    bool IsTileOutsideBoard(Point point) const override;

    /// For a field whose view the caller makes later, or that has none.
    FieldModel& AddFieldInvisible(const FieldData& data, std::optional<DirectedPoint> startPointOverride = {});
    FieldModel& AddFieldAndView(const FieldData& data);
    FieldModel& AddFieldAndView(const FieldMemento& memento);
    /// Takes the field out of play. It stays readable, and may be destroyed again.
    void DestroyField(FieldModel* field);
    void DestroyField(FieldModel& field);
    /// The same for a field that is already off the grid; its later changes still reach `FieldEvents`.
    void ClearField(FieldModel& field);
    /// Takes the field off the grid and lets its view's reaction or `action` do the rest.
    void HitField(FieldModel& field, int participantsCount, HitType type);
    void HitField(FieldModel& field, const std::shared_ptr<IHitAction>& action);

    Event<FieldModel&>& FieldViewCreationRequested() { return fieldViewCreationRequested_; }
    Event<FieldModel&>& OnFieldMoved() override { return onFieldMoved_; }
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

    FieldModel& PutInPlay(FieldModel& field);
    FieldModel& RequestView(FieldModel& field);
    void Complete(bool won);

    /// First, since the fields are given it; the destructor ends it before any member goes.
    Lifetime lifetime_;
    GameSettings settings_;
    BoardModel model_;
    BoardHelper helper_;
    FieldModelCreator modelCreator_;
    Gameplay::FinderModule finderModule_;
    Gameplay::HolderModule holderModule_;
    Gameplay::BlockedModule blockedModule_;
    Gameplay::ArrowModule arrowModule_;
    Gameplay::BoundsModule boundsModule_;
    FieldEventDispatcher fieldEvents_;
    mutable RandomNumbers random_;

    Event<FieldModel&> fieldViewCreationRequested_;
    Event<FieldModel&> onFieldMoved_;
    Event<bool> onCompleted_;
    Event<> onOutOfMoves_;
    bool started_ = false;
    bool completed_ = false;
    bool wasDestroyed_ = false;
    std::optional<int> movesWhenOut_;  // set while running out of moves has been reported

    IDelayService* delayService_ = nullptr;
    std::unique_ptr<Gameplay::Locker> locker_;
    std::unique_ptr<IMoveStrategy> carMoveStrategy_;
    std::unique_ptr<IColorController> colorController_;
    std::unique_ptr<Gameplay::SpecialMoveController> specialMoveController_;
    std::unique_ptr<ISpawnController> spawnController_;
    std::unique_ptr<IMoveController> moveController_;
    std::unique_ptr<Gameplay::MatchController> matchController_;
    std::unique_ptr<Gameplay::MovesLeftController> movesLeftController_;
    std::unique_ptr<ITargetController> targetController_;
    std::unique_ptr<IBonusCarController> bonusCarController_;
    std::unique_ptr<IScoreController> scoreController_;
    std::unique_ptr<IBehaviourController> behaviourController_;
    std::unique_ptr<Gameplay::EscapeController> escapeController_;
    std::unique_ptr<Gameplay::SignController> signController_;
    std::unique_ptr<Gameplay::TileCleaner> tileCleaner_;
    std::unique_ptr<IGameplaySoundEvents> soundEvents_;
    std::unique_ptr<IFlyAnimationController> flyAnimationController_;
};

}  // namespace Jastrel::Gameplay
