/*
 * Keeps the player's booster selection in step with the stack of bonus cars in the car supply.
 * Selecting puts a booster car on top, and cancelling or switching takes the top car off again. A
 * spawn ends the selection whatever was spawned, and reports a use only when the input was a
 * booster.
 */
#include "gameplay/boosters/boost_controller_base.h"

#include "gameplay/boosters/garage_pool_provider.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

BoostControllerBase::BoostControllerBase(BoardControllerBase& controller, const GameSettings& settings,
                                         GaragePoolProvider& provider)
    : controller_(controller), settings_(settings), lifetime_(controller.Life()) {
    controller_.SpawnController().OnBeforeSpawn().Subscribe(
        lifetime_, [this](PlayerInputType type, Point) { OnBeforeSpawn(type); });
    // This car goes straight to the supply: `activeBoost_` stays NONE and no event is raised.
    if (provider.IsBoostLevel()) {
        controller_.ColorController().AddBonusCar(provider.Boosts().Next(), BoostSource::Garage);
    }
}

void BoostControllerBase::AddBoost(BoostSource source, BoostType type, bool showInRibbonPanel) {
    // The selected booster's car is on top of the stack, so it has to come off before another car
    // covers it. Listeners then hear NONE.
    if (activeBoost_ != BoostType::NONE) {
        CancelBoost(false);
        onBoostSelected_.Invoke(activeBoost_);
    }
    const Car car = controller_.ColorController().AddBonusCar(type, source);
    if (showInRibbonPanel) {
        ShowCarInRibbonPanel(car);
    }
}

void BoostControllerBase::SelectBoost(BoostType type) {
    if (type == activeBoost_) {
        CancelBoost(true);
    } else {
        // Only the old car is removed here. `ActivateBoost` shows the new one at once, so the car
        // beneath is not shown in between.
        if (activeBoost_ != BoostType::NONE) {
            controller_.ColorController().DequeueCar();
        }
        ActivateBoost(type);
    }
    onBoostSelected_.Invoke(activeBoost_);
}

void BoostControllerBase::Destroy() {
    lifetime_.End();
    onBoostUsed_.Clear();
    activeBoost_ = BoostType::NONE;
}

void BoostControllerBase::ActivateBoost(BoostType type) {
    const BoostSource source =
        isBoostTutorial_ || settings_.isBoostTutorial ? BoostSource::Tutorial : BoostSource::Inventory;
    const Car car = controller_.ColorController().AddBonusCar(type, source);
    SetActiveBoost(type);
    ShowCarInRibbonPanel(car);
}

void BoostControllerBase::CancelBoost(bool showNextCar) {
    ColorController& supply = controller_.ColorController();
    supply.DequeueCar();
    if (showNextCar) {
        ShowCarInRibbonPanel(supply.GetCar());
    }
    SetActiveBoost(BoostType::NONE);
}

void BoostControllerBase::OnBeforeSpawn(PlayerInputType type) {
    if (type == PlayerInputType::Boost) {
        // The used booster is read from the supply, not from `activeBoost_`, which stays NONE for
        // a garage booster and does not hold the source.
        const Car car = controller_.ColorController().GetCar();
        onBoostUsed_.Invoke(car.type, car.source);
    }
    activeBoost_ = BoostType::NONE;
    onBoostSelected_.Invoke(activeBoost_);
}

}  // namespace Jastrel::Gameplay
