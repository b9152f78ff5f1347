#pragma once

#include "gameplay/boosters/booster_controllers.h"

namespace Jastrel::Gameplay {

/// Hands each spawned car to the controller of its booster kind, and answers for that controller until the next spawn.
class BonusCarController final : public IBonusCarController {
public:
    BonusCarController(BoardControllerBase& controller, IBoardViewBase& view, IBonusCarAnimatorFactory& animators);

    Task<IBonusCarController*> ActivateAsBoosterAsync(FieldModel& boosterField) override;
    bool HasFinishedProcessing() const override { return !active_ || active_->HasFinishedProcessing(); }
    bool NeedsRegularMoveProcessing() const override { return !active_ || active_->NeedsRegularMoveProcessing(); }
    Task<> RefreshAsync() override { return active_ ? active_->RefreshAsync() : CompletedTask(); }

private:
    IBonusCarController* ControllerFor(const FieldModel& field);

    JokerController jokerController_;
    ClownController clownController_;
    PoliceController policeController_;
    TowTruckController towTruckController_;
    IBonusCarController* active_ = nullptr;
};

}  // namespace Jastrel::Gameplay
