/*
 * Counts lives, which come back with time through a Refiller, can be bought with coins, and are
 * not used up while the unlimited buff is present. UseLife opens a level and GainLife may give the
 * life back, so the two share a flag. Changes are stored and announced by SetLifesAndDispatch,
 * which leaves saving to others.
 */
#include "app/play/economy/life_service.h"

#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_item_service.h"
#include "app/play/economy/reports.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

namespace {

constexpr RefilledCounter kLifes{&GamerStats::lifes, &GamerStats::lastRefillTime, &Parameters::maxLifes,
                                 &Parameters::refillDuration};

}  // namespace

LifeService::LifeService(LifetimeRef lifetime, Peers peers)
    : peers_(std::move(peers)),
      refiller_(lifetime, peers_.settings, peers_.state, peers_.time, kLifes, [this](int value) { OnRefilled(value); }),
      lifetime_(lifetime) {
    // A new state may hold another count even when no refill is due.
    peers_.state.OnGameStateSet().Subscribe(lifetime_, [this] { onLifesChanged_.Invoke(Lifes()); });
}

bool LifeService::CanRefill() const {
    return peers_.coins->HasCoins(peers_.settings.GetParameters().refillCost);
}

void LifeService::RefillLifes() {
    if (!CanRefill()) return;
    const int cost = peers_.settings.GetParameters().refillCost;
    SetLifesAndDispatch(MaxLifes());
    peers_.coins->Consume(cost);
    Reports::CoinsSpent(peers_.reports, cost, "refill");
}

void LifeService::UseLife() {
    // Remembered for GainLife: if the buff runs out during the level, no life was taken and none
    // may be given back.
    buffActiveAtGameStart_ = IsUnlimited();
    if (buffActiveAtGameStart_) return;
    refiller_.StartIfFull();
    SetLifesAndDispatch(std::max(Lifes() - 1, 0));
}

void LifeService::GainLife() {
    if (!buffActiveAtGameStart_) AddLifesWithoutLimit(1);
}

void LifeService::AddLifes(int count) {
    // A gain stops at the maximum but does not cut a surplus: with a maximum of 5, 4 plus 3 gives
    // 5, while 7 plus 1 stays 7.
    const int limit = count > 0 ? std::max(MaxLifes(), Lifes()) : MaxLifes();
    SetLifesAndDispatch(std::max(std::min(Lifes() + count, limit), 0));
}

void LifeService::SetLifesAndDispatch(int value) {
    refiller_.Current() = value;
    onLifesChanged_.Invoke(value);
}

bool LifeService::IsUnlimited() const {
    return peers_.items->ItemExists(ItemType::BuffLivesNoLimit);
}

void LifeService::OnRefilled(int value) {
    // Reported before the new value is stored, because the gain is the difference from the old
    // one: from 3 to 5 it is 2.
    Reports::LivesRefilled(peers_.reports, value - Lifes());
    SetLifesAndDispatch(value);
}

}  // namespace Vantor
