/*
 * Ties the fuel counter to a Refiller, which adds fuel as time passes, and lets the player buy
 * more with coins. Timed refills, purchases and use all end in SetFuelsAndDispatch, which stores
 * and announces but does not save.
 */
#include "app/play/economy/fuel_service.h"

#include "app/play/contracts/i_coins_service.h"
#include "app/play/economy/reports.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

namespace {

constexpr RefilledCounter kFuels{&GamerStats::fuels, &GamerStats::lastFuelTime, &Parameters::maxFuels,
                                 &Parameters::fuelRefillDuration};

}  // namespace

FuelService::FuelService(LifetimeRef lifetime, Peers peers)
    : peers_(std::move(peers)),
      refiller_(lifetime, peers_.settings, peers_.state, peers_.time, kFuels,
                [this](int value) { SetFuelsAndDispatch(value); }) {}

bool FuelService::CanRefill() const {
    return peers_.coins->HasCoins(peers_.settings.GetParameters().refillFuelCost);
}

void FuelService::Refill() {
    if (!CanRefill()) return;
    const Parameters& parameters = peers_.settings.GetParameters();
    // A purchase may go past the maximum: 4 of 5 with a refillFuel of 5 gives 9. Fuel goes in
    // before Consume, so the save made there includes it.
    AddFuelWithoutLimit(parameters.refillFuel);
    peers_.coins->Consume(parameters.refillFuelCost);
    Reports::FuelBought(peers_.reports, parameters.refillFuelCost, parameters.refillFuel);
    Reports::CoinsSpent(peers_.reports, parameters.refillFuelCost, "refillFuel");
}

void FuelService::UseFuel() {
    refiller_.StartIfFull();
    SetFuelsAndDispatch(std::max(Fuels() - 1, 0));
}

void FuelService::SetFuelsAndDispatch(int value) {
    refiller_.Current() = value;
    onFuelsChanged_.Invoke(value);
}

}  // namespace Vantor
