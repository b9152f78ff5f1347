#pragma once

#include "gameplay/setup/timed/stage.h"
#include "gameplay/targets/i_fly_animation_controller.h"
#include "gameplay/targets/i_target_strategy_view_factory.h"

namespace Jastrel::Gameplay {

/// Counts a goal item at the end of its flight. The end rule waits for it, since the flight holds the lock.
class GoalFlights final : public IFlyAnimationController {
public:
    explicit GoalFlights(Stage stage) : stage_(stage), lifetime_(stage.board.Life()) {}

    void AnimateTarget(Point position, int targetId) override { Fly(position, targetId); }
    void Destroy() override { lifetime_.End(); }
    LifetimeRef Life() const { return lifetime_; }

private:
    Task<> Fly(Point cell, int targetId);

    Stage stage_;
    Lifetime lifetime_;
};

class TargetStrategyViewFactory final : public ITargetStrategyViewFactory {
public:
    explicit TargetStrategyViewFactory(Stage stage) : stage_(stage) {}

    std::unique_ptr<ITileTargetStrategyView> CreateSnow(int targetId) override;
    std::unique_ptr<ITileTargetStrategyView> CreateGrass(int targetId) override;
    std::unique_ptr<ILandingStrategyView> CreateChopper() override;
    std::unique_ptr<ILandingStrategyView> CreateSmallPlane() override;
    std::unique_ptr<ILandingStrategyView> CreateBigPlane() override;

private:
    Stage stage_;
};

}  // namespace Jastrel::Gameplay
