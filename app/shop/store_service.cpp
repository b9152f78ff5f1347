/*
 * Tells whether the coin shop is in its sale and how long the sale still runs, going by the first
 * pack in the content. After Init, a tick each second refreshes the sale flag and sends out the
 * remaining time; until the first tick there is no sale. Packs are looked up on each call, so the
 * content may arrive after construction.
 */
#include "app/shop/store_service.h"

#include <algorithm>

#include "app/content/model/settings.h"
#include "app/foundation/time_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

bool StoreService::IsAvailable() const {
    return views_ != nullptr && views_->Popups().Shop().HasShop();
}

void StoreService::Init() {
    time_.TickEverySecondPassed().Subscribe(lifetime_, [this](std::int64_t) { Tick(); });
}

bool StoreService::HasPacks() const {
    return settings_.ContentSet() && settings_.Content().shopCoins && !settings_.Content().shopCoins->empty();
}

const ExchangePack& StoreService::FirstPack() const {
    // Needs HasPacks to be true; each caller checks it first.
    return *settings_.Content().shopCoins->front();
}

std::vector<std::shared_ptr<ExchangePack>> StoreService::GetAvailableCoinPacks() const {
    if (!HasPacks()) return {};
    const auto& packs = *settings_.Content().shopCoins;
    return {packs.begin(), packs.end()};
}

bool StoreService::IsSaleTimerVisible() const {
    return HasPacks() && FirstPack().saleTimerVisible;
}

// Before the sale starts, this counts to its end.
std::optional<std::int64_t> StoreService::GetSaleModeTimeRemaining() const {
    if (!HasPacks()) return std::nullopt;
    // Zero once the sale is over, never negative.
    return std::max<std::int64_t>(0, FirstPack().SaleEndDate() - time_.Time());
}

void StoreService::Tick() {
    if (!HasPacks()) return;
    // A pause freezes only the sale flag; the countdown goes on.
    if (!isAvailablePacksRefreshPaused_) {
        const std::int64_t now = time_.Time();
        const ExchangePack& first = FirstPack();
        isInSaleMode_ = now >= first.saleStartDate && first.SaleEndDate() >= now;
    }
    availableCoinPacksTimerTick_.Invoke(*GetSaleModeTimeRemaining());
}

}  // namespace Vantor
