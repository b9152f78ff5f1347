/*
 * Declares the fuel service, a thin layer over a Refiller that supplies the count, the maximum and
 * the clock, while this class adds the purchase, the event and the reports.
 */
#pragma once

#include "app/play/contracts/i_fuel_service.h"
#include "app/play/economy/refiller.h"
#include "app/play/economy/reports.h"

namespace Vantor {

class ICoinsService;

class FuelService final : public IFuelService {
public:
    struct Peers {
        ISettingsService& settings;
        IGameStateService& state;
        const TimeService& time;
        Late<ICoinsService> coins;
        ReportPeers reports;
    };

    FuelService(LifetimeRef lifetime, Peers peers);

    Event<int>& OnFuelsChanged() override { return onFuelsChanged_; }
    IRefiller& Refiller() override { return refiller_; }

    int Fuels() const override { return refiller_.Current(); }
    bool IsFull() const override { return refiller_.IsFull(); }
    bool HasFuel() const override { return Fuels() > 0; }

    bool CanRefill() const override;
    void Refill() override;

    void UseFuel() override;
    void AddFuelWithoutLimit(int count) override { SetFuelsAndDispatch(Fuels() + count); }
    // The one place where the count is written; the refiller also calls it with its new value.
    void SetFuelsAndDispatch(int value) override;

    void Update(float deltaTime) override { refiller_.Update(deltaTime); }

private:
    Peers peers_;
    Event<int> onFuelsChanged_;
    // Qualified because the method Refiller() hides the type's name inside this class. It must
    // stay below peers_, from which it is initialised.
    Vantor::Refiller refiller_;
};

}  // namespace Vantor
