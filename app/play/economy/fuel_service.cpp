#include "app/play/economy/fuel_service.h"

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/economy/reports.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

namespace {

constexpr RefilledCounter kFuels{&GamerStats::fuels, &GamerStats::lastFuelTime, &Parameters::maxFuels,
                                 &Parameters::fuelRefillDuration};

}  // namespace

FuelService::FuelService(ICarServices& services)
    : services_(services), refiller_(services, kFuels, [this](int value) { SetFuelsAndDispatch(value); }) {}

bool FuelService::CanRefill() const {
    return services_.Coins().HasCoins(services_.SettingsService().GetParameters().refillFuelCost);
}

void FuelService::Refill() {
    if (!CanRefill()) return;
    const Parameters& parameters = services_.SettingsService().GetParameters();
    AddFuelWithoutLimit(parameters.refillFuel);
    services_.Coins().Consume(parameters.refillFuelCost);
    Reports::FuelBought(services_, parameters.refillFuelCost, parameters.refillFuel);
    Reports::CoinsSpent(services_, parameters.refillFuelCost, "refillFuel");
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
