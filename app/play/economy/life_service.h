/*
 * Declares the lives service, which keeps its count in the game state through a Refiller and adds
 * the unlimited buff, the purchase and the reports.
 */
#pragma once

#include "app/play/contracts/i_life_service.h"
#include "app/play/economy/refiller.h"
#include "app/play/economy/reports.h"

namespace Vantor {

class ICoinsService;
class IItemService;

class LifeService final : public ILifeService {
public:
    struct Peers {
        ISettingsService& settings;
        IGameStateService& state;
        const TimeService& time;
        Late<ICoinsService> coins;
        Late<IItemService> items;
        ReportPeers reports;
    };

    LifeService(LifetimeRef lifetime, Peers peers);

    Event<int>& OnLifesChanged() override { return onLifesChanged_; }
    IRefiller& RefillManager() override { return refiller_; }

    int Lifes() const override { return refiller_.Current(); }
    int MaxLifes() const override { return refiller_.MaxValue(); }
    bool IsFull() const override { return refiller_.IsFull(); }
    // The buff lets a level start even at 0 lives.
    bool HasLife() const override { return IsUnlimited() || Lifes() > 0; }

    bool CanRefill() const override;
    void RefillLifes() override;

    void UseLife() override;
    void GainLife() override;
    void AddLifes(int count) override;
    // For rewards and returned lives, which may exceed the maximum; AddLifes is the one that holds
    // to it.
    void AddLifesWithoutLimit(int count) override { SetLifesAndDispatch(Lifes() + count); }
    void SetLifesAndDispatch(int value) override;

    void Update(float deltaTime) override { refiller_.Update(deltaTime); }

private:
    bool IsUnlimited() const;
    void OnRefilled(int value);

    Peers peers_;
    Event<int> onLifesChanged_;
    // Initialised from peers_, so it has to be declared after it.
    Refiller refiller_;
    // Written by each UseLife and read by GainLife, so it speaks of the latest level begun. It is
    // not saved.
    bool buffActiveAtGameStart_ = false;
    Lifetime lifetime_;
};

}  // namespace Vantor
