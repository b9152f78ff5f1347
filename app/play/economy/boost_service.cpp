/*
 * Keeps the player's boosters: the counts live in the shared game state, while the infinite ones
 * are held in memory here. Spending, buying and level grants all go through Add to SetBoostAmount,
 * which stores the count, tells the listeners and then saves. A level change hands out starting
 * stock and lets boosts be clicked again.
 */
#include "app/play/economy/boost_service.h"

#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/play/economy/reports.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/bounds.h"
#include "shared/list.h"

namespace Vantor {

BoostService::BoostService(LifetimeRef lifetime, Peers peers) : peers_(std::move(peers)), lifetime_(lifetime) {
    peers_.levels.OnLevelChanged().Subscribe(lifetime_, [this](int level) { OnLevelChanged(level); });
}

void BoostService::BoostClicked(BoostType type, int quantity) {
    // An infinite booster can be used at a count of 0, so it must not lead to the buy popup.
    if (quantity == 0 && !IsInfinite(type)) onShowBuyBoost_.Invoke(type);
}

void BoostService::Add(BoostType type, int value) {
    // Summed through SumWithinInt because overflow of a plain int addition is undefined.
    SetBoostAmount(type, Jastrel::Shared::SumWithinInt(peers_.state.GameState().boosts.GetBoostCount(type), value));
}

void BoostService::SetBoostAmount(BoostType type, int boostAmount) {
    peers_.state.GameState().boosts.SetBoostCount(type, boostAmount);
    onBoostChanged_.Invoke(type, boostAmount);
    peers_.state.SaveAndSync();
}

void BoostService::BoostUsed(BoostType type) {
    // An infinite booster loses nothing, and its use is not reported either.
    if (IsInfinite(type)) return;
    Add(type, -1);
    Reports::BoostUsed(peers_.reports, type);
}

void BoostService::Buy(const BoostPack& pack) {
    Reports::CoinsSpent(peers_.reports, pack.cost, pack.name);
    Add(pack.type, pack.quantity);
    // Consume does not look at the balance, so the caller has to ask HasCoins before buying.
    peers_.coins->Consume(pack.cost);
    Reports::BoostBought(peers_.reports, pack);
}

bool BoostService::IsUnlocked(BoostType type) const {
    return peers_.state.GameState().boosts.Exists(type);
}

bool BoostService::IsNewBoosterFlowApplicable(BoostType type) const {
    const auto boost =
        FindRow(peers_.settings.Content().boosts, [type](const Boost& row) { return row.Type() == type; });
    return boost && boost->newUnlockFlow;
}

void BoostService::SetInfinite(BoostType type, bool status) {
    // Each true adds an entry and each false removes one, so a booster set twice stays infinite
    // until it is cleared twice.
    if (status) {
        infiniteBoosts_.push_back(type);
    } else if (const int index = List::IndexOf(infiniteBoosts_, type); index >= 0) {
        infiniteBoosts_.erase(infiniteBoosts_.begin() + index);
    }
}

bool BoostService::IsInfinite(BoostType type) const {
    return List::Contains(infiniteBoosts_, type);
}

void BoostService::OnLevelChanged(int level) {
    const ISettingsService& settings = peers_.settings;
    for (const auto& boost : settings.GetBoosts()) {
        // The new flow unlocks a booster empty, on reaching its level; the old one with a gift, on winning that level.
        const int threshold = boost->newUnlockFlow ? boost->unlockLevel : boost->unlockLevel + 1;
        const int bonus = boost->newUnlockFlow ? 0 : settings.GetParameters().boostUnlockBonus;
        // With an unlockLevel of 5, the new flow grants from level 5 and the old one from level 6.
        // Comparing with >= also catches boosters whose level was jumped over.
        if (level >= threshold) GrantStartingStock(boost->Type(), bonus);
    }
    canClickBoost_ = true;
}

void BoostService::GrantStartingStock(BoostType type, int bonus) {
    IUnlockService& unlocks = peers_.unlocks;
    if (!unlocks.IsStartBoostGiven(type)) {
        // Marked before Add, so that the listeners and the save that Add sets off find the mark in
        // place.
        unlocks.StartBoostGiven(type);
        Add(type, bonus);
    } else if (!IsUnlocked(type)) {
        // The mark is there but the state has no entry for the booster, so the stock is put in
        // again.
        Add(type, bonus);
    }
}

}  // namespace Vantor
