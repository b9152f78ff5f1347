#pragma once

#include <cstdint>
#include <optional>

#include "app/common/contracts/primitives.h"
#include "app/shop/contracts/i_payer_stats_service.h"

namespace Vantor {

class ICurrencyService;
class IGameStateService;
class IPlayService;
class IPurchaseService;
class TimeService;

// What the player has spent, and how often they have played.

class PayerStatsService final : public IPayerStatsService {
public:
    explicit PayerStatsService(IGameStateService& state) : state_(state) {}

    bool IsPayer() const override;
    bool PlayerMatchPayerType(PayerType type) const override;

    void SetMoneySpend(Money value) override;
    void IncreaseMoneySpend(Money value) override;
    Event<Money>& OnMoneySpendChanged() override { return onMoneySpendChanged_; }

private:
    Money& MoneySpend() const;

    IGameStateService& state_;
    Event<Money> onMoneySpendChanged_;
};

/// Each completed purchase with its date and its value in US cents. Entries older than three months are pruned at the
/// first state of a run, once there are more than ten.
class PaymentHistoryService final {
public:
    static constexpr std::int64_t kStoringDuration = 3LL * 2'629'743'000;

    struct Peers {
        IGameStateService& state;
        IPurchaseService& purchases;
        ICurrencyService& currency;
        const TimeService& time;
    };

    PaymentHistoryService(LifetimeRef lifetime, Peers peers);

private:
    void DeleteOlderPayments();

    Peers peers_;
    Lifetime lifetime_;
    Lifetime firstState_;
};

/// Counts the regular levels that the player has started.
class PlayerStatsService final {
public:
    PlayerStatsService(LifetimeRef lifetime, IPlayService& play, IGameStateService& state);

private:
    Lifetime lifetime_;
};

}  // namespace Vantor
