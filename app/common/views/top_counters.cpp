/*
 * Keeps the coin and fuel counters current while they are shown, by subscribing to their services
 * until they are hidden.
 */
#include "app/common/views/top_counters.h"

#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/play_view_services.h"
#include "engine/ui/label.h"

namespace Vantor {

void CounterReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Count", count);
    member.Optional("Timer", timer);
}

void TopCoin::OnShow() {
    const auto show = [this](int coins) { Component().count->SetNumber(coins); };
    Services<PlayViewServices>().Coins().OnCoinsChanged().Subscribe(UntilHidden(), show);
    // The subscription reports changes only, so the present amount is drawn once by hand.
    show(Services<PlayViewServices>().Coins().Coins());
}

void ReferencedTopFuel::OnShow() {
    IFuelService& fuel = Services<PlayViewServices>().Fuel();
    // Both events lead to the same full redraw, as the amount and the time decide together what
    // the counter says.
    fuel.OnFuelsChanged().Subscribe(UntilHidden(), [this](int) { Refresh(); });
    fuel.Refiller().OnTimeChanged().Subscribe(UntilHidden(), [this](std::int64_t) { Refresh(); });
    Refresh();
}

void ReferencedTopFuel::Refresh() const {
    IFuelService& fuel = Services<PlayViewServices>().Fuel();
    const std::int64_t untilNext = std::max<std::int64_t>(fuel.Refiller().Time(), 0);
    Component().count->SetNumber(fuel.Fuels());
    // A full tank shows its own words whatever time the refiller reports; otherwise a time below
    // zero has already been raised to zero.
    Component().timer->SetText(fuel.IsFull() ? Translate("MiniEpisode_TopBar_Full") : TimeLeft(untilNext));
}

}  // namespace Vantor
