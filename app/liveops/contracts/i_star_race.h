#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/model/live_op_models.h"

namespace Vantor {

/// Takes the player from collecting the first stars into the race's league.
class IStarRaceQualifier {
public:
    virtual ~IStarRaceQualifier() = default;

    virtual bool IsQualified() const = 0;
    /// The player has the stars, and has not qualified yet.
    virtual bool IsQualificationPossible() const = 0;
    virtual void Qualify() = 0;

    /// Asks for a name if the player has none, then joins. One of the callbacks follows, unless a join is under way.
    virtual void ShowSetName(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFail) = 0;
    virtual bool IsJoining() const = 0;
    /// A join has ended, either way. `IsJoining` is still true.
    virtual Event<>& OnJoiningResolved() = 0;
};

class IStarRace : public ILiveOp<StarRaceModel> {
public:
    bool IsActive() { return !Entity().IsEmpty(); }
    virtual IStarRaceQualifier& Qualifier() = 0;

    /// Saves and posts them; does nothing while no race is active.
    virtual void GainStars(int stars) = 0;
    /// The last gain, until it is reset.
    virtual int GainedStars() const = 0;
    virtual void ResetGainedStars() = 0;
    virtual void PostScore() = 0;

    /// Refreshes the player's rivals. Exactly one of the callbacks follows; either may be empty.
    virtual void GetPlayers(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
    virtual Event<>& OnPlayersBucketRefresh() = 0;

    /// The latest occurrence of the player's race that has ended; empty when none has.
    virtual LiveOpEntity<StarRaceModel> GetLastEntity() const = 0;
};

}  // namespace Vantor
