/*
 * Gives a level one way to check, take and return its entry price, whichever resource that is. The
 * calls go straight to the lives or fuel service, and the controllers keep no count of their own.
 */
#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_play_manager.h"

namespace Vantor {

/// For levels that cost nothing.
class EmptyResourceController final : public IResourceController {
public:
    ResourceType Type() const override { return ResourceType::Empty; }
    bool HasEnough() const override { return true; }
    void Use() override {}
    void Restore() override {}
};

// Restore must follow Use of the same level: GainLife goes by the flag that UseLife set, and
// returns nothing if the buff was active then.
class LifeResourceController final : public IResourceController {
public:
    explicit LifeResourceController(Late<ILifeService> lives) : lives_(lives) {}

    ResourceType Type() const override { return ResourceType::Life; }
    bool HasEnough() const override { return lives_->HasLife(); }
    void Use() override { lives_->UseLife(); }
    void Restore() override { lives_->GainLife(); }

private:
    // Held by value and resolved at each call, so the controller may be made before the service.
    Late<ILifeService> lives_;
};

class FuelResourceController final : public IResourceController {
public:
    explicit FuelResourceController(Late<IFuelService> fuel) : fuel_(fuel) {}

    ResourceType Type() const override { return ResourceType::Fuel; }
    bool HasEnough() const override { return fuel_->HasFuel(); }
    void Use() override { fuel_->UseFuel(); }
    // Fuel is spent for good, whereas a life can be returned.
    void Restore() override {}

private:
    Late<IFuelService> fuel_;
};

}  // namespace Vantor
