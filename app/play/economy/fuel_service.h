#pragma once

#include "app/play/contracts/i_fuel_service.h"
#include "app/play/economy/refiller.h"

namespace Vantor {

class ICarServices;

class FuelService final : public IFuelService {
public:
    explicit FuelService(ICarServices& services);

    Event<int>& OnFuelsChanged() override { return onFuelsChanged_; }
    IRefiller& Refiller() override { return refiller_; }

    int Fuels() const override { return refiller_.Current(); }
    bool IsFull() const override { return refiller_.IsFull(); }
    bool HasFuel() const override { return Fuels() > 0; }

    bool CanRefill() const override;
    void Refill() override;

    void UseFuel() override;
    void AddFuelWithoutLimit(int count) override { SetFuelsAndDispatch(Fuels() + count); }
    void SetFuelsAndDispatch(int value) override;

    void Update(float deltaTime) override { refiller_.Update(deltaTime); }

private:
    ICarServices& services_;
    Event<int> onFuelsChanged_;
    Vantor::Refiller refiller_;
};

}  // namespace Vantor
