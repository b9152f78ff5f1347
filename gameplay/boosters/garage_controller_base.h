#pragma once

#include "gameplay/boosters/i_garage_controller.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class GaragePoolProvider;
class IBoostController;
struct GameSettings;

/// Complete as it stands. It counts taps only if the player has the garage, the level has both pools and no goal asks
/// for an empty board; the first total is drawn either way.
class GarageControllerBase : public IGarageController {
public:
    GarageControllerBase(GaragePoolProvider& provider, BoardControllerBase& controller,
                         const GameSettings& gameSettings, IBoostController& boostController);

    Event<BoostType>& OnBoostAdded() override { return onBoostAdded_; }
    Event<float>& OnProgressChanged() override { return onProgressChanged_; }

    int CurrentStep() const override { return currentStep_; }
    void SetCurrentStep(int step) override;
    int TotalSteps() const override { return totalSteps_; }
    float Progress() const;

    void Fill() override;
    void RewindToMoveNumber(int n) override;
    void Dispose() override;

private:
    int DrawTotal();
    void OnMoveFinished();

    GaragePoolProvider& provider_;
    BoardControllerBase& controller_;
    IBoostController& boostController_;
    int currentStep_ = 0;
    int totalSteps_ = 0;
    Event<BoostType> onBoostAdded_;
    Event<float> onProgressChanged_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
