/*
 * Builds the shop's popups and its menu page, and the functions that open them. The payments popup
 * and the menu page both own a ShopComponent, which puts slots into their container in OnEarlyShow
 * and is emptied when they hide; until then both keep the store's refresh of packs paused. A
 * purchase runs inside the component, which opens the confirmation through ShowPaymentsConfirm
 * and, for some packs in a sale, the bonus popup after it. Then the payments popup learns of the
 * purchase through a flag, which picks the caller's callback when the popup hides.
 */
#include "app/contracts/analytics/i_analytics_helper.h"
#include "app/contracts/analytics/i_analytics_service.h"
#include "app/contracts/assets/i_sprite_service.h"
#include "app/contracts/foundation/i_geasture_service.h"
#include "app/contracts/shop/i_store_service.h"
#include "app/contracts/ui/i_sub_screens.h"
#include "app/model/shop/product_pack.h"
#include "app/model/time_format_utils.h"
#include "app/views/losing/confirm_popup.h"
#include "app/views/shop/promotion_popups.h"
#include "app/views/shop/shop_boxes.h"
#include "app/views/shop/shop_component.h"
#include "app/views/shop/shop_popups.h"
#include "app/views/shop/shop_templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

/// The parts of PaymentsScreen.
struct PaymentsReferences : PopupReferences {
    Ref<Button> close;
    Node container;

    // The base's parts are visited first, then this popup's own. The third argument is the path of
    // a part that lies deeper in the template.
    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Close", close);
        member("SlotContainer", container, "MainWindow/Content/Slots/Content");
    }
};

/// The parts of Shop, the menu's page.
struct ShopPageReferences : ViewReferences {
    Node container;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("SlotContainer", container, "Slots/Content");
    }
};

/// The shop over the current screen, for a player who lacks coins. It tells its caller whether coins were bought.
class PaymentsPopup final : public Popup<PaymentsReferences> {
public:
    static constexpr PrefabType kPrefab{"PaymentsScreen"};

    // The popup passes itself as the component's host, so a purchase switches the buttons of the
    // whole popup, not just those of the slots. The callback given to the component only sets the
    // flag; the caller's callbacks wait for OnPopupHidden.
    PaymentsPopup(ICarViews& views, Callback onSuccess, Callback onFail)
        : Popup(views, kPrefab, PopupType::PAYMENTS),
          shop_(views, *this, [this] { bought_ = true; }),
          onSuccess_(std::move(onSuccess)),
          onFail_(std::move(onFail)) {}

    // The slots are held by the component, so the base's call is followed by one for them.
    // ShopComponent::Buy reaches this override through its host reference.
    void EnableButtons() override {
        Popup::EnableButtons();
        shop_.SetButtonsEnabled(true);
    }
    void DisableButtons() override {
        Popup::DisableButtons();
        shop_.SetButtonsEnabled(false);
    }

private:
    // A purchase closes it after its confirmation; anything else that closes it counts as leaving.
    void OnEarlyShow() override {
        // Cleared at each show, so that a purchase from an earlier one cannot pick the callback.
        bought_ = false;
        shop_.SetupSlots(Component().container);
    }
    void OnPopupShown() override {
        Services().StoreService().SetIsAvailablePacksRefreshPaused(true);
        AddOnClickEvent(Component().close, [this] { Close(); });
    }
    // Undoes the two steps above, and answers the caller last, once the slots are gone and the
    // refresh is no longer held. If nothing was bought, onFail_ is chosen; an empty callback is
    // skipped.
    void OnPopupHidden() override {
        shop_.ClearElements();
        Services().StoreService().SetIsAvailablePacksRefreshPaused(false);
        // A local copy, so that the call does not run through a member of the popup.
        const Callback next = bought_ ? onSuccess_ : onFail_;
        if (next) next();
    }

    ShopComponent shop_;
    Callback onSuccess_;
    Callback onFail_;
    bool bought_ = false;
};

// Confirms a purchase on the shared confirmation layout, with the coin icon whatever the pack
// held. The notice takes over onClose, through which ShopComponent::Buy goes on to the bonus popup
// and to its own caller.
class PaymentsConfirmPopup final : public Popup<DialogReferences> {
public:
    PaymentsConfirmPopup(ICarViews& views, Callback onClose)
        : Popup(views, kConfirmPrefab, PopupType::PAYMENTS), notice_(*this, std::move(onClose)) {
        ShowConfirmation(views, Go(), "PaymentsConfirmPopup",
                         Services().SpriteFactoryService().GetRewardIcon(RewardType::COIN));
    }

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

/// The parts of StoreSaleBonusPopup.
struct SaleBonusReferences : DialogReferences {
    Ref<Image> bonusRewardIcon;
    Ref<Label> itemCountText;

    void Members(MemberVisitor& member) override {
        DialogReferences::Members(member);
        member("BonusRewardIcon", bonusRewardIcon, "MainWindow/Content/Picture");
        member("ItemCountText", itemCountText, "MainWindow/Content/Count");
    }
};

/// Tells which bonus a purchase in a sale brought.
class StoreSaleBonusPopup final : public Popup<SaleBonusReferences> {
public:
    static constexpr PrefabType kPrefab{"StoreSaleBonusPopup"};

    // The pack is read here and no reference to it is kept, so it has to live only until the
    // constructor has run. The notice gets an empty callback: ShopComponent::Buy goes on without
    // waiting for this popup to close.
    StoreSaleBonusPopup(ICarViews& views, const ExchangePack& pack)
        : Popup(views, kPrefab, PopupType::REWARD), notice_(*this, {}) {
        const SaleBonusReferences& parts = Component();
        parts.title->SetText(Translate("After_Purchase_Title"));
        parts.description->SetText(Translate("After_Purchase_Body"));
        parts.okButtonText->SetText(Translate("After_Purchase_Cta"));
        parts.bonusRewardIcon->SetSprite(Services().SpriteFactoryService().GetRewardIcon(pack.BonusType()));
        // Unlimited lives are given as a time, so their amount is written as a duration. Another
        // bonus is a plain count: an amount of 3 reads "x3".
        parts.itemCountText->SetText(pack.BonusType() == RewardType::LIVES_NOLIMIT
                                         ? TimeFormatUtils::ToHumanizedTime(pack.saleBonusAmount, true, false)
                                         : "x" + std::to_string(pack.saleBonusAmount));
    }

private:
    void OnPopupShown() override { notice_.Shown(Component()); }

    Notice notice_;
};

/// The shop's page of the menu: the same packs, between the bars.
class ShopSubScreen final : public Screen<ShopPageReferences, ISubScreen> {
public:
    static constexpr PrefabType kPrefab{"Shop"};

    // The component gets an empty callback, which it checks for before calling, so a purchase on
    // the page ends with its confirmation or bonus popup.
    explicit ShopSubScreen(ICarViews& views) : Screen(views, kPrefab), shop_(views, *this, {}) {}

    SubScreenType Type() const override { return SubScreenType::Shop; }
    int Order() const override { return 2; }
    CarViewType Back() override { return CarViewType::RedirectToLandingPage; }

    void EnableButtons() override {
        Screen::EnableButtons();
        shop_.SetButtonsEnabled(true);
    }
    void DisableButtons() override {
        Screen::DisableButtons();
        shop_.SetButtonsEnabled(false);
    }

private:
    void OnEarlyShow() override { shop_.SetupSlots(Component().container); }
    // What is switched on here, OnHidden switches off again: the pause of the refresh and the
    // gestures. The swipe handler needs no line there, since its subscription is tied to
    // UntilHidden().
    void OnShow() override {
        Services().StoreService().SetIsAvailablePacksRefreshPaused(true);
        IGeastureService& gestures = Services().GeastureService();
        gestures.SetActive(true);
        // A swipe up or down through the page is reported; one to a side is not.
        gestures.OnSwipe().Subscribe(UntilHidden(),
                                     [&analytics = Services().AnalyticsService().Helper()](SwipeType swipe) {
                                         // The helper is captured by reference, so it has to
                                         // outlive the subscription.
                                         if (swipe == SwipeType::UP) analytics.ShopWindowEvent("swipe_up");
                                         if (swipe == SwipeType::DOWN) analytics.ShopWindowEvent("swipe_down");
                                     });
    }
    void OnHidden() override {
        shop_.ClearElements();
        Services().StoreService().SetIsAvailablePacksRefreshPaused(false);
        Services().GeastureService().SetActive(false);
    }

    ShopComponent shop_;
};

}  // namespace

// Joins the lists of the rest of the shop family with the views of this file and the component's
// CoinPackSlot. A new view here with a kPrefab of its own needs an entry in the last list.
TemplateBindings ShopTemplates() {
    return Joined({StoreSheetTemplates(),
                   AdScreenTemplates(),
                   AdsButtonTemplates(),
                   RewardPopupTemplates(),
                   SpinPopupTemplates(),
                   ReviewPopupTemplates(),
                   SpinIconTemplates(),
                   PromotionTemplates(),
                   ShopBoxTemplates(),
                   {BindingOf<PaymentsPopup>(), BindingOf<ShopSubScreen>(), BindingOf<StoreSaleBonusPopup>(),
                    BindingOf<CoinPackSlot>()}});
}

std::shared_ptr<ISubScreen> MakeShopSubScreen(ICarViews& views) {
    return std::make_shared<ShopSubScreen>(views);
}

// The manager supplies the ICarViews argument of the constructor; the call gives only the
// arguments after it.
PopupPtr ShopPopups::ShowPayments(Callback onSuccess, Callback onFail) {
    return views_.Popups().Manager().Create<PaymentsPopup>(std::move(onSuccess), std::move(onFail));
}

// The losing flow gets the very same popup, with both callbacks passed on unchanged.
PopupPtr ShopPopups::ShowPaymentsInLosingFlow(Callback onSuccess, Callback onFail) {
    return ShowPayments(std::move(onSuccess), std::move(onFail));
}

PopupPtr ShopPopups::ShowPaymentsConfirm(Callback onClose) {
    return views_.Popups().Manager().Create<PaymentsConfirmPopup>(std::move(onClose));
}

PopupPtr ShopPopups::ShowShopSaleBonus(const ExchangePack& pack) {
    return views_.Popups().Manager().Create<StoreSaleBonusPopup>(pack);
}

}  // namespace Vantor
