/*
 * Sends a player who is short of coins to the shop, or to a plain notice where the game has none,
 * and passes the caller's callbacks on to whichever opens.
 */
#include "app/play/views/losing/more_coins.h"

#include "app/common/views/notice_popup.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/shop/contracts/i_shop_popups.h"

namespace Vantor {

namespace {

class NotEnoughCoinsPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/NotEnoughCoinsPopup"};

    // The notice owns `onClose` and learns of showing and hiding from the two overrides below.
    NotEnoughCoinsPopup(ICarViews& views, Callback onClose)
        : Popup(views, kPrefab, PopupType::NONE), notice_(*this, std::move(onClose)) {}

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

}  // namespace

void OfferMoreCoins(ICarViews& views, Callback onSuccess, Callback onFail, CoinShop shop) {
    IShopPopups& popups = views.Popups().Shop();
    if (!popups.HasShop()) {
        // Without a shop no coins can be bought, so `onSuccess` is dropped and the notice takes
        // just `onFail`.
        views.Popups().Manager().Create<NotEnoughCoinsPopup>(std::move(onFail));
    } else if (shop == CoinShop::LosingFlow) {
        popups.ShowPaymentsInLosingFlow(std::move(onSuccess), std::move(onFail));
    } else {
        popups.ShowPayments(std::move(onSuccess), std::move(onFail));
    }
}

TemplateBindings MoreCoinsTemplates() {
    return {BindingOf<NotEnoughCoinsPopup>()};
}

}  // namespace Vantor
