#include "app/play/economy/life_service.h"

#include "app/common/contracts/i_car_services.h"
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

LifeService::LifeService(ICarServices& services)
    : services_(services),
      refiller_(services, kLifes, [this](int value) { OnRefilled(value); }),
      lifetime_(services.Life()) {
    services.GameStateService().OnGameStateSet().Subscribe(lifetime_, [this] { onLifesChanged_.Invoke(Lifes()); });
}

bool LifeService::CanRefill() const {
    return services_.Coins().HasCoins(services_.SettingsService().GetParameters().refillCost);
}

void LifeService::RefillLifes() {
    if (!CanRefill()) return;
    const int cost = services_.SettingsService().GetParameters().refillCost;
    SetLifesAndDispatch(MaxLifes());
    services_.Coins().Consume(cost);
    Reports::CoinsSpent(services_, cost, "refill");
}

void LifeService::UseLife() {
    buffActiveAtGameStart_ = IsUnlimited();
    if (buffActiveAtGameStart_) return;
    refiller_.StartIfFull();
    SetLifesAndDispatch(std::max(Lifes() - 1, 0));
}

void LifeService::GainLife() {
    if (!buffActiveAtGameStart_) AddLifesWithoutLimit(1);
}

void LifeService::AddLifes(int count) {
    const int limit = count > 0 ? std::max(MaxLifes(), Lifes()) : MaxLifes();
    SetLifesAndDispatch(std::max(std::min(Lifes() + count, limit), 0));
}

void LifeService::SetLifesAndDispatch(int value) {
    refiller_.Current() = value;
    onLifesChanged_.Invoke(value);
}

bool LifeService::IsUnlimited() const {
    return services_.ItemService().ItemExists(ItemType::BuffLivesNoLimit);
}

void LifeService::OnRefilled(int value) {
    Reports::LivesRefilled(services_, value - Lifes());
    SetLifesAndDispatch(value);
}

}  // namespace Vantor
