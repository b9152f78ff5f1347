#pragma once

#include <functional>

#include "app/contracts/liveops/i_live_op.h"
#include "app/contracts/primitives.h"
#include "app/model/liveops/live_op_models.h"

namespace Vantor {

class IEventProgressProvider {
public:
    virtual ~IEventProgressProvider() = default;

    /// The levels won in this occurrence.
    virtual int Current() const = 0;
    /// Counts from 0.
    virtual int Stage() const = 0;
    /// With the new `Current`.
    virtual Event<int>& OnProgressChanged() = 0;
};

/// A live op that is played level by level.
template <class T>
class IProgressedLiveOp : public ILiveOp<T> {
public:
    /// The model that the saved progress belongs to.
    virtual int Id() const = 0;
    /// The level to play next, counted from 1.
    virtual int Level() const = 0;
    virtual IEventProgressProvider& ProgressProvider() = 0;

    /// Starts that level, or calls `onStartFail`, which may be empty.
    virtual void Play(LifetimeRef lifetime, std::function<void()> onStartFail) = 0;
    virtual void Win() = 0;
    virtual void Lose() = 0;
};

class IRewardRush : public IProgressedLiveOp<RewardRushModel> {};
class IRewardRushExtended : public IProgressedLiveOp<RewardRushExtendedModel> {};
class ITropicalAdventure : public IProgressedLiveOp<TropicalAdventureModel> {};

}  // namespace Vantor
