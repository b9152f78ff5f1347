#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/model/live_op_models.h"
#include "gameplay/level/board.h"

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
    /// The play flow marks the outcome of a level of this occurrence; the event screen settles it with `Shown`.
    virtual void Win() = 0;
    virtual void Lose() = 0;
    /// The event screen is on show, and has read the outcome: rewards are granted, a loss takes its toll, and the
    /// progress is saved.
    virtual void Shown() = 0;
};

class IRewardRush : public IProgressedLiveOp<RewardRushModel> {};
class IRewardRushExtended : public IProgressedLiveOp<RewardRushExtendedModel> {};

class ITropicalAdventure : public IProgressedLiveOp<TropicalAdventureModel> {
public:
    /// `Play` raises it with the board; the event screen answers with the level start popup.
    virtual Event<std::shared_ptr<Board>>& OnShowLevelStart() = 0;
    /// The rewards of the stage that the won level `level` (counted from 1) ends, or none.
    virtual std::vector<Reward> StageRewards(int modelId, int level) const = 0;
};

}  // namespace Vantor
