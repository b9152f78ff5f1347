#pragma once

#include <memory>

#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/boosters/i_target_cleaner.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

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

    LevelBehaviours behaviours_;

    Event<FieldModel&> onCleanField_;
    Event<FieldModel&> onScoreFxDisplayed_;
};

}  // namespace Jastrel::Gameplay
