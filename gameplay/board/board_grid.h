#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "gameplay/board/field_event_dispatcher.h"
#include "gameplay/board/finder_module.h"
#include "gameplay/board/modules.h"
#include "gameplay/field/board_model.h"
#include "gameplay/field/field_model_creator.h"
#include "gameplay/field/random_numbers.h"
#include "gameplay/level/game_settings.h"
#include "gameplay/level/primitives.h"
#include "shared/core/lifetime.h"

namespace Jastrel::Gameplay {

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

/// The grid that the rules play on: its fields and tiles, the searches over them, the lock that the move loop waits
/// for and the seeded draws. It knows no rule: the rules reach it, and it tells them through its events.
class BoardGrid {
public:
    /// `wildcardSeed` settles which pair a joker completes when several would do. It is no part of a level's seeds:
    /// the game passes an unseeded draw.
    /// `releases` decides when those who wait for the lock hear that it is free; without one they hear at once.
    BoardGrid(BoardModel model, GameSettings settings, int wildcardSeed,
              std::function<void(std::function<void()> release)> releases = {});
    BoardGrid(const BoardGrid&) = delete;
    BoardGrid& operator=(const BoardGrid&) = delete;

    /// Ends when the board is destroyed, and with it every delay and task of the rules.
    LifetimeRef Life() const { return lifetime_; }
    const GameSettings& Settings() const { return settings_; }
    const BoardModel& Model() const { return model_; }
    BoardHelper& Helper() { return helper_; }

    Gameplay::FinderModule& FinderModule() { return finderModule_; }
    const Gameplay::FinderModule& FinderModule() const { return finderModule_; }
    Gameplay::HolderModule& HolderModule() { return holderModule_; }
    Gameplay::BlockedModule& BlockedModule() { return blockedModule_; }
    const Gameplay::ArrowModule& ArrowModule() const { return arrowModule_; }
    const Gameplay::BoundsModule& BoundsModule() const { return boundsModule_; }
    FieldEventDispatcher& FieldEvents() { return fieldEvents_; }
    FieldModelCreator& ModelCreator() { return modelCreator_; }
    Gameplay::Locker& Locker() const { return locker_; }

    /// Seeded with the level's car seed; the supply, the boosters and the clouds draw from it.
    RandomNumbers& Random() const { return random_; }

    /// Outside the grid there is no tile and no field, values are 0, and a cell is not empty.
    TileModel* GetTile(Point point) const { return model_.GetTile(point); }
    TileModel* GetTile(int x, int y) const { return GetTile({x, y}); }
    TileModel* GetTile(const FieldModel* field) const { return field ? GetTile(field->Position()) : nullptr; }
    FieldModel* GetField(Point point) const { return model_.GetField(point); }
    FieldModel* GetField(int x, int y) const { return GetField({x, y}); }
    int GetTileValue(Point point) const;
    int GetFieldValue(Point point) const;
    bool IsTileEmpty(Point point) const {
        const TileModel* tile = GetTile(point);
        return tile != nullptr && tile->IsEmpty();
    }
    /// No tile, or one that is blocked by something other than a barrier.
    bool IsTileOutsideBoard(Point point) const;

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
    /// Raised by a field's view when the animation of its move has ended.
    Event<FieldModel&>& OnFieldMoved() { return onFieldMoved_; }

protected:
    ~BoardGrid();

    /// Ends the lock, then the life. A task that ends now may let go of the lock, which must not resume the move loop:
    /// whoever owns rules calls this before they go.
    void Shut();

    /// The grid's part of ending a game, in the order the rules' own ending needs.
    void DestroyEvents() { fieldEvents_.Destroy(); }
    void DestroyModel() { model_.Destroy(); }
    void EndLife();

private:
    FieldModel& PutInPlay(FieldModel& field);
    FieldModel& RequestView(FieldModel& field);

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
    mutable Gameplay::Locker locker_;

    Event<FieldModel&> fieldViewCreationRequested_;
    Event<FieldModel&> onFieldMoved_;
};

}  // namespace Jastrel::Gameplay
