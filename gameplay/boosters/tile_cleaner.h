#pragma once

#include <memory>

#include "gameplay/boosters/i_target_cleaner.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class IChangeablePoleBehaviour;
class IPoleBehaviour;
class ISleepBehaviour;
class ISmogBehaviour;
class IStakeBehaviour;
class ITarpaulinBehaviour;
struct GameSettings;

/// Clears a cell for a booster or the snow plough, through whichever rule removes what stands there.
class TileCleaner final {
public:
    TileCleaner(BoardControllerBase& boardController, const GameSettings& gameSettings);

    /// Raised for every car or collectable that is hit.
    Event<FieldModel&>& OnCleanField() { return onCleanField_; }
    /// Raised when such a hit scores.
    Event<FieldModel&>& OnScoreFxDisplayed() { return onScoreFxDisplayed_; }

    /// Needs the level's behaviours and goals to be in place.
    void Init();
    /// An empty cell and a point outside the board are both fine.
    void Clean(Point position, bool addPoint);
    void CleanSnow(Point position);

private:
    /// False when the field is none of the kinds that every booster affects.
    bool TryCleanField(FieldModel& field, bool addPoint);
    void HitCar(FieldModel& car, bool addPoint);
    void RemoveStatuses(FieldModel& car, bool addPoint);
    void UncoverSilently(FieldModel& field, bool addPoint);

    BoardControllerBase& board_;
    std::unique_ptr<ITargetCleaner> targetCleaner_;

    // Each is null on a level that has no such fields.
    ISmogBehaviour* smog_ = nullptr;
    IStakeBehaviour* stakes_ = nullptr;
    ISleepBehaviour* sleep_ = nullptr;
    IPoleBehaviour* antennas_ = nullptr;
    IChangeablePoleBehaviour* trafficLights_ = nullptr;
    ITarpaulinBehaviour* tarpaulins_ = nullptr;

    Event<FieldModel&> onCleanField_;
    Event<FieldModel&> onScoreFxDisplayed_;
};

}  // namespace Jastrel::Gameplay
