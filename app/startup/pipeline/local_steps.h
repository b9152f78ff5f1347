#pragma once

#include "app/startup/pipeline/step.h"

namespace Vantor {

/// Starts the service framework.
class InitializeZebPackagesPromise final : public Step {
public:
    explicit InitializeZebPackagesPromise(ICarServices& services) : Step(services, "InitializeZebPackagesPromise") {}

private:
    Task<> Run() override;
};

/// Installs the player's state, and saves it.
class SynchronizeGameStatePromise final : public Step {
public:
    explicit SynchronizeGameStatePromise(ICarServices& services) : Step(services, "SynchronizeGameStatePromise") {}

private:
    Task<> Run() override;
};

}  // namespace Vantor
