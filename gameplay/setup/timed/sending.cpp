/*
 * Shows a car, a boost choice or a clown's splash at the moment the rules reach it, and makes the
 * rules wait where the picture takes time.
 */
#include "gameplay/setup/timed/sending.h"

#include "gameplay/setup/durations.h"

namespace Jastrel::Gameplay {
namespace {

class ClownSplash final : public IClownSplashAnimator {
public:
    explicit ClownSplash(Stage stage) : stage_(stage) {}

    Task<> AnimateAsync(Point position) override {
        stage_.presentation.ShowClownSplash(position, Durations::kClownSplash);
        return stage_.Wait(Durations::kClownSplash);
    }

private:
    Stage stage_;
};

}  // namespace

void SpawnController::BeforeCreateField(std::function<void()> continuation) {
    // The continuation is held back until the car has flown in.
    stage_.presentation.ShowCarSent(CarToSpawn(), PointToSpawn(), Durations::kCarFlyIn);
    stage_.After(Durations::kCarFlyIn, std::move(continuation));
}

void BoostController::SetActiveBoost(BoostType boostType) {
    // The selection is shown before the base call, while ActiveBoost() still gives the previous
    // boost.
    stage_.presentation.ShowBoostSelection(ActiveBoost(), boostType);
    BoostControllerBase::SetActiveBoost(boostType);
}

std::unique_ptr<IClownSplashAnimator> BonusCarAnimatorFactory::CreateClown() {
    return std::make_unique<ClownSplash>(stage_);
}

}  // namespace Jastrel::Gameplay
