#pragma once

#include <vector>

#include "gameplay/targets/abstract_target_strategy.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// Ambulances, taxis, rally and race cars: other rules move them, and each counts when its goal item lands.
class VehicleTargetStrategy final : public AbstractTargetStrategy {
public:
    explicit VehicleTargetStrategy(const TargetStrategySetup& setup) : AbstractTargetStrategy(setup) {}
};

/// Trains and trams. Also removes any rail vehicle, of whichever goal, that has no rail ahead.
class RailTargetStrategy final : public AbstractTargetStrategy {
public:
    explicit RailTargetStrategy(const TargetStrategySetup& setup) : AbstractTargetStrategy(setup) {}

    bool CanRun() override;
    Task<> Run() override;

private:
    void Escaped(FieldModel& vehicle);

    std::vector<FieldModel*> vehiclesToEscape_;
};

/// Complete while no car is on the board.
class EmptyTargetStrategy final : public AbstractTargetStrategy {
public:
    explicit EmptyTargetStrategy(const TargetStrategySetup& setup) : AbstractTargetStrategy(setup) {}

    bool CanRun() override;
};

}  // namespace Jastrel::Gameplay
