/*
 * Sets the ribbon's visibility from the store's sale mode, once right away and then on the
 * second's tick for as long as the given lifetime lasts.
 */
#include "app/menu/views/sale_ribbon.h"

#include "app/foundation/time_service.h"
#include "app/menu/contracts/menu_view_services.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_menu_screen.h"

namespace Vantor {
namespace {

void RefreshSaleRibbon(ICarViews& views, Node saleRibbon) {
    const ISubScreen* const page = views.Screens().MenuScreen().CurrentSubScreen();
    const bool inShop = page != nullptr && page->Type() == SubScreenType::Shop;
    // In the shop a hidden ribbon stays hidden, but a visible one still goes when the sale ends.
    // With no current page the player counts as outside the shop.
    if (!inShop || saleRibbon.ActiveSelf())
        saleRibbon.SetActive(views.Services<MenuViewServices>().StoreService().IsInSaleMode());
}

}  // namespace

void KeepSaleRibbonFresh(LifetimeRef lifetime, ICarViews& views, Node saleRibbon) {
    RefreshSaleRibbon(views, saleRibbon);
    views.ApplicationServices().TimeService().TickEverySecondPassed().Subscribe(
        std::move(lifetime), [&views, saleRibbon](std::int64_t) { RefreshSaleRibbon(views, saleRibbon); });
}

}  // namespace Vantor
