/*
 * Updates the spending and play figures that live in the saved game state. None of the services
 * keeps a copy: each goes through the state service at the moment of use, so a state has to be set
 * first. The history and the games count are fed by subscriptions made in the constructors.
 */
#include "app/shop/spending_services.h"

#include "app/foundation/time_service.h"
#include "app/game/contracts/i_game.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_currency_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

Money& PayerStatsService::MoneySpend() const {
    return state_.GameState().stats.moneySpend;
}

bool PayerStatsService::IsPayer() const {
    // HasGameState comes first, since MoneySpend reads the state without asking.
    return state_.HasGameState() && MoneySpend() > Money();
}

bool PayerStatsService::PlayerMatchPayerType(PayerType type) const {
    switch (type) {
        case PayerType::All: return true;
        case PayerType::Payer: return IsPayer();
        case PayerType::NonPayer: return !IsPayer();
    }
    // Reached only by a value outside the cases above; it matches nobody.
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

PaymentHistoryService::PaymentHistoryService(LifetimeRef lifetime, Peers peers)
    : peers_(peers), lifetime_(lifetime), firstState_(lifetime_) {
    // firstState_ ends on the first call, so later states in the same run are not pruned.
    peers_.state.OnGameStateSet().Subscribe(firstState_, [this] {
        firstState_.End();
        DeleteOlderPayments();
    });
    // Saved with the rest of the purchase, in the next frame.
    peers_.purchases.OnPurchaseCompleted().Subscribe(lifetime_, [this](const PurchaseInfo& purchase) {
        // Read once, so that the entry and lastPaymentTime carry the same moment.
        const std::int64_t now = peers_.time.Time();
        const int cents = peers_.currency.ConvertToUsdCents(purchase.price, purchase.currency);
        GameState& state = peers_.state.GameState();
        state.paymentHistories.push_back({now, Money(cents)});
        state.lastPaymentTime = now;
    });
}

void PaymentHistoryService::DeleteOlderPayments() {
    auto& history = peers_.state.GameState().paymentHistories;
    // A short history is kept whatever its age. Above ten, age alone decides: of 12 payments with
    // 11 too old, one is left, not ten.
    if (history.size() <= 10) return;
    const std::int64_t oldest = peers_.time.Time() - kStoringDuration;
    std::erase_if(history, [oldest](const PaymentHistory& payment) { return payment.paymentDate <= oldest; });
}

PlayerStatsService::PlayerStatsService(LifetimeRef lifetime, IPlayService& play, IGameStateService& state)
    : lifetime_(lifetime) {
    play.OnStart().Subscribe(lifetime_, [&state](IGame& game) {
        if (game.Type() == GameType::RegularGame) {
            ++state.GameState().playerAnalytics.gamesCount;
        }
    });
}

}  // namespace Vantor
