#pragma once

#include <memory>
#include <vector>

#include "app/liveops/board_events/progress_providers.h"

namespace Vantor {

// The three events played level by level. The play flow only marks a level's outcome (`Win`, `Lose`); the event's
// screen, once it has read the mark to choose its animation, settles it with `Shown`.

/// Five levels; the pack after the fifth. A loss or a quit goes back to the first.
class RewardRush final : public ProgressedLiveOp<IRewardRush, RewardRushModel, RewardRushProgressProvider> {
public:
    using ProgressedLiveOp::ProgressedLiveOp;

    int Level() const override;
    void Lose() override;
    void Shown() override;

protected:
    void OnPlay(LifetimeRef lifetime, std::function<void()> onStartFail) override;
    /// Leaves the outcome settled.
    void Save() override;

private:
    void Complete(RewardRushProgress& progress);
};

/// Fifteen levels in stages of 3, 5 and 7, with a pack after each stage.
class RewardRushExtended final
    : public ProgressedLiveOp<IRewardRushExtended, RewardRushExtendedModel, ExtendedProgressProvider> {
public:
    using ProgressedLiveOp::ProgressedLiveOp;

    int Level() const override;
    void Lose() override;
    void Shown() override;

protected:
    void OnPlay(LifetimeRef lifetime, std::function<void()> onStartFail) override;

private:
    void Complete(RewardRushExtendedProgress& progress);
    void CompleteStage(int stage);
    void GrantRewards(int stage);
};

/// The stage rewards of a tropical adventure: pack 1 after level 3, pack 2 after 6, the main pack 0 after 9.
class TropicalAdventureReward {
public:
    explicit TropicalAdventureReward(const LiveOpsPeers& peers) : peers_(peers) {}

    /// Empty for a level that ends no stage, or a model that the settings lack.
    std::vector<Reward> Get(int id, int level) const;
    /// Grants, reports and saves them.
    void Award(int id, int level);

private:
    const LiveOpsPeers& peers_;
};

/// Nine levels, in three stages. A lost level is played again; quitting goes back to the first.
class TropicalAdventure final
    : public ProgressedLiveOp<ITropicalAdventure, TropicalAdventureModel, TropicalAdventureProgressProvider> {
public:
    TropicalAdventure(const LiveOpsPeers& peers, ILiveOpActivator& activator,
                      ILiveOpManager<TropicalAdventureModel>& manager, TropicalAdventureReward& reward,
                      TropicalAdventureProgressProvider& progressProvider)
        : ProgressedLiveOp(peers, activator, manager, progressProvider), reward_(reward) {}

    int Level() const override;
    void Lose() override;
    void Shown() override;
    Event<std::shared_ptr<Board>>& OnShowLevelStart() override { return onShowLevelStart_; }
    std::vector<Reward> StageRewards(int modelId, int level) const override { return reward_.Get(modelId, level); }

protected:
    void OnPlay(LifetimeRef lifetime, std::function<void()> onStartFail) override;

private:
    void Complete(TropicalAdventureProgress& progress);

    TropicalAdventureReward& reward_;
    Event<std::shared_ptr<Board>> onShowLevelStart_;
};

}  // namespace Vantor
