/*
 * Sends a player who is short of coins to one of two payment screens, or to a plain notice when
 * there is no shop.
 */
#include "app/views/losing/more_coins.h"

#include "app/contracts/ui/popups/i_shop_popups.h"
#include "app/views/common/notice_popup.h"

namespace Vantor {

namespace {

class NotEnoughCoinsPopup final : public NoticePopup {
public:
    NotEnoughCoinsPopup(ICarViews& views, Callback onClose)
        : NoticePopup(views, {"Losing/NotEnoughCoinsPopup"}, PopupType::NONE, std::move(onClose)) {}
};

}  // namespace

void OfferMoreCoins(ICarViews& views, Callback onSuccess, Callback onFail, CoinShop shop) {
    IShopPopups& popups = views.Popups().Shop();
    if (!popups.HasShop()) {
        // Nothing can be bought without a shop, so closing this notice counts as a failure and
        // onSuccess is dropped.
        views.Popups().Manager().Create<NotEnoughCoinsPopup>(std::move(onFail));
    } else if (shop == CoinShop::LosingFlow) {
        popups.ShowPaymentsInLosingFlow(std::move(onSuccess), std::move(onFail));
    } else {
        popups.ShowPayments(std::move(onSuccess), std::move(onFail));
    }
}

}  // namespace Vantor
