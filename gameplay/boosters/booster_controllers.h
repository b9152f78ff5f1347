#pragma once

#include <memory>

#include "gameplay/boosters/i_bonus_car_animator_factory.h"
#include "gameplay/boosters/i_bonus_car_controller.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class IBoardViewBase;

/// A booster that drives in like a plain car and acts where it stops. One that drives off the board never acts.
class DriveInBoosterController : public IBonusCarController {
public:
    explicit DriveInBoosterController(BoardControllerBase& controller) : controller_(controller) {}

    Task<IBonusCarController*> ActivateAsBoosterAsync(FieldModel& boosterField) final;
    bool HasFinishedProcessing() const final;
    bool NeedsRegularMoveProcessing() const final { return true; }
    Task<> RefreshAsync() final;

    LifetimeRef Life() const;

protected:
    virtual Task<> Act(FieldModel* booster) = 0;

    BoardControllerBase& controller_;

private:
    FieldModel* waiting_ = nullptr;
};

/// Takes a colour, and from then on is a car of that colour.
class JokerController final : public DriveInBoosterController {
public:
    using DriveInBoosterController::DriveInBoosterController;

private:
    Task<> Act(FieldModel* joker) override;
};

/// Takes a colour and removes every car of it.
class TowTruckController final : public DriveInBoosterController {
public:
    using DriveInBoosterController::DriveInBoosterController;

private:
    Task<> Act(FieldModel* towTruck) override;
    void RemoveCarsOfSameColor(FieldModel& towTruck);
};

/// Clears its own cell and the four next to it.
class ClownController final : public DriveInBoosterController {
public:
    ClownController(BoardControllerBase& controller, std::unique_ptr<IClownSplashAnimator> clownSplashAnimator);

private:
    Task<> Act(FieldModel* clown) override;

    std::unique_ptr<IClownSplashAnimator> clownSplashAnimator_;
};

/// Races from its arrow to the far edge as soon as it is spawned, clearing every cell on the way. The run holds the
/// board's lock, and its release is what starts the move loop.
class PoliceController final : public IBonusCarController {
public:
    PoliceController(BoardControllerBase& controller, IBoardViewBase& view) : controller_(controller), view_(view) {}

    Task<IBonusCarController*> ActivateAsBoosterAsync(FieldModel& policeField) override;
    bool HasFinishedProcessing() const override { return true; }
    bool NeedsRegularMoveProcessing() const override { return false; }
    Task<> RefreshAsync() override { return CompletedTask(); }

    LifetimeRef Life() const;

private:
    BoardControllerBase& controller_;
    IBoardViewBase& view_;
};

}  // namespace Jastrel::Gameplay
