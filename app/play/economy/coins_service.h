/*
 * Declares the coin balance service, where Add and Consume both pass through
 * SetCoinsAndSynchronize, which stores, announces and saves.
 */
#pragma once

#include "app/play/contracts/i_coins_service.h"
#include "shared/bounds.h"

namespace Vantor {

class IGameStateService;

class CoinsService final : public ICoinsService {
public:
    CoinsService(LifetimeRef life, IGameStateService& states);

    Event<int>& OnCoinsChanged() override { return onCoinsChanged_; }
    Event<int>& OnCoinsSpent() override { return onCoinsSpent_; }

    int Coins() const override;
    // Consume does not repeat this check, so ask here first.
    bool HasCoins(int cost) const override { return Coins() >= cost; }
    void Consume(int cost) override;
    void Add(int amount) override { SetCoinsAndSynchronize(Jastrel::Shared::SumWithinInt(Coins(), amount)); }
    void SetCoinsAndSynchronize(int value) override;

private:
    // Holds the balance itself; no copy is kept in this class that could fall behind when the
    // state is replaced.
    IGameStateService& states_;
    Event<int> onCoinsChanged_;
    Event<int> onCoinsSpent_;
    Lifetime lifetime_;
};

}  // namespace Vantor
