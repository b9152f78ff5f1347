#pragma once

#include <memory>
#include <vector>

#include "gameplay/targets/i_target_controller.h"
#include "gameplay/targets/target_strategy_factory.h"

namespace Jastrel::Gameplay {

class TargetController final : public ITargetController {
public:
    /// Makes one strategy per goal of the board's settings, leaving out goals of an unknown kind. Such a goal is never
    /// met, so a board that has one is never complete.
    TargetController(BoardControllerBase& controller, const TargetStrategyFactory& factory);

    const TargetStrategies& Strategies() const override { return strategies_; }
    ProgressModel Progress() const override;
    std::vector<ProgressModel> Progresses() const override;
    bool CanRun() override;
    void Run() override;
    bool IsComplete() const override;
    void SetProgressToFinish() override;
    Event<ITargetStrategy&>& OnProgressChanged() override { return onProgressChanged_; }
    void Init() override;
    void Destroy() override;

private:
    std::vector<std::unique_ptr<ITargetStrategy>> strategiesList_;
    TargetStrategies strategies_;
    std::vector<ITargetStrategy*> runnable_;
    Event<ITargetStrategy&> onProgressChanged_;
    Lifetime lifetime_;
    bool hasUnknownGoal_ = false;
};

}  // namespace Jastrel::Gameplay
