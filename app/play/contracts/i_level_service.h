#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

class IGame;

/// The player's way along the map. Positions count from 1, and the player's level is the highest unlocked one.
class ILevelService {
public:
    virtual ~ILevelService() = default;

    /// Carries the new level. Also raised, with the current one, after every update.
    virtual Event<int>& OnLevelChanged() = 0;
    /// Carries the position of a level that was won for the first time; follows `OnLevelChanged`.
    virtual Event<int>& OnLevelConquered() = 0;
    virtual Event<>& OnShowNewLevelsPopup() = 0;

    /// Stores the score. A first win also pays the level's coins and unlocks the next level.
    virtual void LevelWon(const IGame& game) = 0;

    /// Winning this level would be a first win.
    virtual bool IsConquer(int position) const = 0;
    virtual bool IsConquered(int position) const = 0;
    virtual bool IsUnlocked(int position) const = 0;
    virtual bool IsHard(int position) const = 0;

    /// Moves the player to `targetLevel`. On the way up, the levels passed get at least `stars`.
    virtual void UnlockLevelsAndSetStars(int targetLevel, int stars) = 0;
    /// Unlocks one level, or with `reverse` locks the last one, and announces `value`.
    virtual void SetLevelAndDispatch(int value, bool reverse) = 0;
};

}  // namespace Vantor
