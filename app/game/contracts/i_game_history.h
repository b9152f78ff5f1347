#pragma once

#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/collectable_type.h"
#include "gameplay/level/enums.h"

namespace Vantor {

/// What a continue was paid with. A free one and a rescue pack count as `Paid`.
enum class MoveSource { Paid, Ad };

/// What has happened in one game, for analytics, event tasks and the level popups.
class IGameHistory {
public:
    virtual ~IGameHistory() = default;

    virtual bool GameWon() const = 0;
    virtual void SetGameWon(bool won) = 0;

    virtual int ContinuesUsed() const = 0;
    virtual int PaidContinuesUsed() const = 0;
    virtual void ContinueBought(MoveSource source) = 0;

    virtual int MovesUsed() const = 0;
    /// For each goal, what is still missing, and what was asked for.
    virtual std::vector<int> GoalAmounts() const = 0;
    virtual std::vector<int> RequiredGoalAmounts() const = 0;

    /// Escaped fields that have an id, and escaped cars that are no boosters.
    virtual int ReleasedCars() const = 0;
    virtual int ReleasedPlayableCars() const = 0;
    virtual int GetCarsRemoved(FieldColor color) const = 0;
    virtual void Collected(CollectableType type) = 0;
    virtual int CollectedHats() const = 0;
    virtual int CollectedCollectableObjects() const = 0;

    virtual std::string MovesMade() const = 0;           ///< "B20J48c03", cut at 255 characters
    virtual std::string CarsMatchedLog() const = 0;      ///< "3B 2/4R 1"
    virtual std::string CarsMatchedByColor() const = 0;  ///< "B 6/R 4"
    virtual std::string CarsMatchedByCount() const = 0;  ///< "3 2/4 1"
};

}  // namespace Vantor
