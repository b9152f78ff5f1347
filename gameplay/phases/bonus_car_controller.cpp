/*
 * Picks one of four owned booster controllers by the field's boost type and remembers it, so that
 * later queries go to the controller of the latest activation.
 */
#include "gameplay/phases/bonus_car_controller.h"

#include "gameplay/field/field_model.h"

namespace Jastrel::Gameplay {

BonusCarController::BonusCarController(BoardControllerBase& controller, IBoardViewBase& view,
                                       IBonusCarAnimatorFactory& animators)
    : jokerController_(controller),
      clownController_(controller, animators.CreateClown()),
      policeController_(controller, view),
      towTruckController_(controller) {}

Task<IBonusCarController*> BonusCarController::ActivateAsBoosterAsync(FieldModel& boosterField) {
    // Set before the call, so that queries made while the task runs already reach the new
    // controller. A field without a matching boost type sets it to null, which also forgets the
    // previous controller.
    active_ = ControllerFor(boosterField);
    return active_ ? active_->ActivateAsBoosterAsync(boosterField) : CompletedTask<IBonusCarController*>(nullptr);
}

// The results point at members of this object and must not outlive it.
IBonusCarController* BonusCarController::ControllerFor(const FieldModel& field) {
    switch (field.BoostType()) {
        case BoostType::JOKER: return &jokerController_;
        case BoostType::CLOWN: return &clownController_;
        case BoostType::TOWTRUCK: return &towTruckController_;
        case BoostType::POLICE: return &policeController_;
        default: return nullptr;
    }
}

}  // namespace Jastrel::Gameplay
