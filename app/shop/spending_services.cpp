#include "app/shop/spending_services.h"

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_time_service.h"
#include "app/game/contracts/i_game.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_currency_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

Money& PayerStatsService::MoneySpend() const {
    return services_.GameStateService().GameState().stats.moneySpend;
}

bool PayerStatsService::IsPayer() const {
    return services_.GameStateService().HasGameState() && MoneySpend() > Money();
}

bool PayerStatsService::PlayerMatchPayerType(PayerType type) const {
    switch (type) {
        case PayerType::All: return true;
        case PayerType::Payer: return IsPayer();
        case PayerType::NonPayer: return !IsPayer();
    }
    return false;
}

void PayerStatsService::SetMoneySpend(Money value) {
    MoneySpend() = value;
    onMoneySpendChanged_.Invoke(value);
}

void PayerStatsService::IncreaseMoneySpend(Money value) {
    MoneySpend() = MoneySpend() + value;
    onMoneySpendChanged_.Invoke(value);
}

PaymentHistoryService::PaymentHistoryService(ICarServices& services)
    : services_(services), lifetime_(services.Life()), firstState_(lifetime_) {
    services.GameStateService().OnGameStateSet().Subscribe(firstState_, [this] {
        firstState_.End();
        DeleteOlderPayments();
    });
    // Saved with the rest of the purchase, in the next frame.
    services.Purchase().OnPurchaseCompleted().Subscribe(lifetime_, [this](const PurchaseInfo& purchase) {
        const std::int64_t now = services_.TimeService().Time();
        const int cents = services_.Currency().ConvertToUsdCents(purchase.price, purchase.currency);
        GameState& state = services_.GameStateService().GameState();
        state.paymentHistories.push_back({now, Money(cents)});
        state.lastPaymentTime = now;
    });
}

void PaymentHistoryService::DeleteOlderPayments() {
    auto& history = services_.GameStateService().GameState().paymentHistories;
    if (history.size() <= 10) return;
    const std::int64_t oldest = services_.TimeService().Time() - kStoringDuration;
    std::erase_if(history, [oldest](const PaymentHistory& payment) { return payment.paymentDate <= oldest; });
}

PlayerStatsService::PlayerStatsService(ICarServices& services) : lifetime_(services.Life()) {
    services.PlayService().OnStart().Subscribe(lifetime_, [&services](IGame& game) {
        if (game.Type() == GameType::RegularGame) {
            ++services.GameStateService().GameState().playerAnalytics.gamesCount;
        }
    });
}

}  // namespace Vantor
