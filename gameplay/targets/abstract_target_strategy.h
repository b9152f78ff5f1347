#pragma once

#include "gameplay/targets/i_target_strategy.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

struct TargetStrategySetup {
    BoardControllerBase& controller;
    int targetId;
    TargetType type;
    int totalProgress;
};

/// A goal that only keeps its count and never asks for a turn. Strategies are constructed before most of the board's
/// controllers, so they look those up when they act and not earlier.
class AbstractTargetStrategy : public ITargetStrategy {
public:
    Event<int>& OnProgressChanged() final { return onProgressChanged_; }

    int TargetId() const final { return targetId_; }
    TargetType Type() const final { return type_; }
    const ProgressModel& Progress() const final { return progress_; }
    bool IsComplete() const final { return progress_.current >= progress_.total; }
    void SetProgress(int current) final;

    bool CanRun() override { return false; }
    Task<> Run() override { return CompletedTask(); }
    void Init() override {}
    void Destroy() override {}

    LifetimeRef Life() const;

protected:
    explicit AbstractTargetStrategy(const TargetStrategySetup& setup);

    /// Whether the tile is this goal's snow, grass or helicopter pad.
    bool IsMarked(const TileModel* tile) const;

    BoardControllerBase& controller_;

private:
    int targetId_;
    TargetType type_;
    ProgressModel progress_;
    Event<int> onProgressChanged_;
};

}  // namespace Jastrel::Gameplay
