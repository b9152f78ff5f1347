/*
 * Plays the flights, ground changes and landings that belong to goals, and adds an item to its
 * goal's progress once its flight is over. Only GoalFlights::Fly changes the goal. GroundChange
 * and Landing, which the view factory makes, pass their events to the presentation, and Landing
 * also returns a wait as long as the landing shown.
 */
#include "gameplay/setup/timed/goals.h"

#include "gameplay/phases/locker.h"
#include "gameplay/setup/durations.h"
#include "gameplay/targets/i_target_controller.h"

namespace Jastrel::Gameplay {
namespace {

class GroundChange final : public ITileTargetStrategyView {
public:
    GroundChange(Stage stage, int targetId) : stage_(stage), targetId_(targetId) {}

    void TargetMet(TileModel& tile) override { stage_.presentation.ShowGroundChange(tile.Position(), targetId_); }
    void Destroy() override {}

private:
    Stage stage_;
    int targetId_;
};

class Landing final : public ILandingStrategyView {
public:
    Landing(Stage stage, TargetType aircraft, float seconds) : stage_(stage), aircraft_(aircraft), seconds_(seconds) {}

    // This is no coroutine: the landing is shown as soon as the method is called, and the returned
    // task covers only the wait.
    Task<> LandAsync(Point targetPoint) override {
        stage_.presentation.ShowLanding(aircraft_, targetPoint, seconds_);
        return stage_.Wait(seconds_);
    }

private:
    Stage stage_;
    TargetType aircraft_;
    float seconds_;
};

}  // namespace

Task<> GoalFlights::Fly(Point cell, int targetId) {
    const auto hold = stage_.board.Locker().Hold("FlyAnimator:Animate", "FlyAnimator:OnComplete");
    ITargetStrategy& goal = *stage_.board.TargetController().Strategies()[targetId];
    // Snow melts before its item takes off, so its flight holds the lock for kSnowMelt plus
    // kGoalFlight.
    if (goal.Type() == TargetType::Snow) co_await stage_.Wait(Durations::kSnowMelt);
    stage_.presentation.ShowGoalFlight(cell, targetId, Durations::kGoalFlight);
    co_await stage_.Wait(Durations::kGoalFlight);
    // Progress is read on landing, not at take-off, because flights may overlap. With progress at
    // 3, two flights in the air make it 4 and then 5, where a value read at take-off would give 4
    // twice.
    goal.SetProgress(goal.Progress().current + 1);
}

std::unique_ptr<ITileTargetStrategyView> TargetStrategyViewFactory::CreateSnow(int targetId) {
    return std::make_unique<GroundChange>(stage_, targetId);
}

std::unique_ptr<ITileTargetStrategyView> TargetStrategyViewFactory::CreateGrass(int targetId) {
    return std::make_unique<GroundChange>(stage_, targetId);
}

std::unique_ptr<ILandingStrategyView> TargetStrategyViewFactory::CreateChopper() {
    return std::make_unique<Landing>(stage_, TargetType::Chopper, Durations::kChopperLanding);
}

std::unique_ptr<ILandingStrategyView> TargetStrategyViewFactory::CreateSmallPlane() {
    return std::make_unique<Landing>(stage_, TargetType::SmallPlane, Durations::kPlaneLanding);
}

std::unique_ptr<ILandingStrategyView> TargetStrategyViewFactory::CreateBigPlane() {
    return std::make_unique<Landing>(stage_, TargetType::BigPlane, Durations::kPlaneLanding);
}

}  // namespace Jastrel::Gameplay
