#pragma once

#include "gameplay/boosters/i_boost_controller.h"
#include "gameplay/level/car.h"
#include "gameplay/phases/input_state.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class GaragePoolProvider;
struct GameSettings;

/// Complete as it stands; a subclass adds what is seen and heard.
class BoostControllerBase : public IBoostController {
public:
    /// On a booster level this draws the first booster, so construct it before the garage that shares `provider`.
    BoostControllerBase(BoardControllerBase& controller, const GameSettings& settings, GaragePoolProvider& provider);

    Event<BoostType, BoostSource>& OnBoostUsed() override { return onBoostUsed_; }
    Event<BoostType>& OnBoostSelected() override { return onBoostSelected_; }

    void AddBoost(BoostSource source, BoostType type, bool showInRibbonPanel) override;
    void SelectBoost(BoostType type) override;
    void Destroy() override;

    /// The booster that the player has selected and not used yet.
    BoostType ActiveBoost() const { return activeBoost_; }

    /// While it is set, a booster that the player selects is the tutorial's, not the inventory's.
    void SetIsBoostTutorial(bool value) { isBoostTutorial_ = value; }

protected:
    virtual void ShowCarInRibbonPanel(const Car& /*car*/) {}

    /// The player selects a booster, or the selection is cancelled (NONE). Using the booster does not come through
    /// here. An override calls this one.
    virtual void SetActiveBoost(BoostType boostType) { activeBoost_ = boostType; }

private:
    void ActivateBoost(BoostType type);
    void CancelBoost(bool showNextCar);
    void OnBeforeSpawn(PlayerInputType type);

    BoardControllerBase& controller_;
    const GameSettings& settings_;
    bool isBoostTutorial_ = false;
    BoostType activeBoost_ = BoostType::NONE;
    Event<BoostType, BoostSource> onBoostUsed_;
    Event<BoostType> onBoostSelected_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
