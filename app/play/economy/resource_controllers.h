#pragma once

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_play_manager.h"

namespace Vantor {

/// For levels that cost nothing.
class EmptyResourceController final : public IResourceController {
public:
    explicit EmptyResourceController(ICarServices&) {}

    ResourceType Type() const override { return ResourceType::Empty; }
    bool HasEnough() const override { return true; }
    void Use() override {}
    void Restore() override {}
};

class LifeResourceController final : public IResourceController {
public:
    explicit LifeResourceController(ICarServices& services) : services_(services) {}

    ResourceType Type() const override { return ResourceType::Life; }
    bool HasEnough() const override { return services_.LifeService().HasLife(); }
    void Use() override { services_.LifeService().UseLife(); }
    void Restore() override { services_.LifeService().GainLife(); }

private:
    ICarServices& services_;
};

class FuelResourceController final : public IResourceController {
public:
    explicit FuelResourceController(ICarServices& services) : services_(services) {}

    ResourceType Type() const override { return ResourceType::Fuel; }
    bool HasEnough() const override { return services_.Fuel().HasFuel(); }
    void Use() override { services_.Fuel().UseFuel(); }
    void Restore() override {}

private:
    ICarServices& services_;
};

}  // namespace Vantor
