/*
 * Runs the coin shop in two shapes, a popup that hands its result to a caller and a page of the
 * menu, along with the notices that follow a purchase. Both shapes let a ShopComponent set up the
 * slots and forward button switching to it. In the popup, a slot's callback records a close state
 * and closes; once hidden, the popup turns that state into the next window or a call back to its
 * caller. Both shapes pause the store's pack refresh when shown and resume it when hidden, so the
 * two steps must stay paired.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/views/top_counters.h"
#include "app/foundation/geasture_service.h"
#include "app/foundation/rx_service.h"
#include "app/play/views/losing/confirm_popup.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/shop/model/product_pack.h"
#include "app/shop/views/promotion_popups.h"
#include "app/shop/views/shop_boxes.h"
#include "app/shop/views/shop_component.h"
#include "app/shop/views/shop_popups.h"
#include "app/shop/views/shop_templates.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/contracts/i_sub_screens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace Vantor {
namespace {

/// The parts of PaymentsScreen.
struct PaymentsPopupRefs : PopupReferences {
    Ref<Button> close;
    // Holds the slots that ShopComponent sets up, and later becomes the content that the scroll
    // view moves.
    Node container;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Close", close);
        // Looked up by its path inside the prefab, so renaming or moving a node on that path needs
        // the same change here.
        member("SlotContainer", container, "MainWindow/Content/Slots/Content");
    }
};

/// How the payments popup was left, which decides what follows it.
enum class PaymentsCloseState { Buy, Close, FriendsInvite, Ad, NoInternet };

// The list scrolls only once the popup has settled, and springs back at its ends in half a second.
constexpr float kScrollAfterSeconds = 0.4F;
constexpr float kScrollElasticity = 0.5F;

/// The parts of Shop, the menu's page.
struct ShopPageReferences : ViewReferences {
    Node container;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("SlotContainer", container, "Slots/Content");
    }
};

/// The shop over the current screen, for a player who lacks coins. It tells its caller whether coins were bought:
/// after a purchase and its confirmation `onSuccess`, after leaving without one `onFail`. A video's reward and a
/// missing connection are shown in between, and the shop then opens again for the same caller.
class BasePaymentsPopup : public Popup<PaymentsPopupRefs> {
public:
    static constexpr PrefabType kPrefab{"PaymentsScreen"};

    // The slots' buttons belong to ShopComponent, so both switches are forwarded to it. Without
    // this a slot could still be tapped while Buy waits for the store.
    void EnableButtons() override {
        Popup::EnableButtons();
        shop_.SetButtonsEnabled(true);
    }
    void DisableButtons() override {
        Popup::DisableButtons();
        shop_.SetButtonsEnabled(false);
    }
    // The back key and the close button both end up here, so neither closes the popup while
    // interaction is off.
    void Back() override {
        if (InteractionEnabled()) CloseWithState(PaymentsCloseState::Close);
    }

    // The state has to be stored before Close, because OnPopupHidden reads it to choose what comes
    // next. A plain Close leaves the state that OnEarlyShow set.
    void CloseWithState(PaymentsCloseState state) {
        closeState_ = state;
        Close();
    }

protected:
    // Protected, since the shop is created through one of the subclasses, which differ in what
    // ShopOpenEvent reports. Both callbacks are kept until the popup is hidden, when ShowNext
    // picks the one to use.
    BasePaymentsPopup(ICarViews& views, Callback onSuccess, Callback onFail)
        : Popup(views, kPrefab, PopupType::PAYMENTS),
          shop_(views, *this),
          topCoin_(std::make_shared<TopCoin>(views)),
          onSuccess_(std::move(onSuccess)),
          onFail_(std::move(onFail)) {}

    /// Marks the shop as where a purchase comes from.
    virtual void ShopOpenEvent() {
        // OnPopupClose takes this mark back. An override has to call this version too, or
        // purchases made here lose their source.
        ApplicationServices().AnalyticsService().Helper().PurchaseSource().SetShopActive(true);
    }

private:
    // Whatever else closes it, as the back key does, counts as leaving without a purchase.
    void OnEarlyShow() override {
        // The video that the tab's sign stands for is among the slots.
        if (IMenuScreen* const menu = Views().Find<IMenuScreen>()) menu->HideShopIndicator();
        closeState_ = PaymentsCloseState::Close;
        // Cleared so that a pack from an earlier showing cannot bring up its sale bonus after a
        // later purchase that stores no pack, such as a promo offer.
        boughtPack_.reset();
        // Coin packs and promo offers both go through Buy, which may leave the popup open; a
        // watched video and a missing connection close it directly.
        shop_.SetupSlots(Component().container,
                         {.onCoinPackClick = [this](const ExchangePack& pack) { Buy(pack); },
                          .onPromoOfferClick = [this](const PromoOffer& offer) { Buy(offer); },
                          .onAdWatched =
                              [this](const std::vector<Reward>& rewards) {
                                  // Stored before closing, because ShowNext hands these rewards to
                                  // the reward popup once this one is hidden.
                                  adReward_ = rewards;
                                  CloseWithState(PaymentsCloseState::Ad);
                              },
                          .onNoInternet = [this] { CloseWithState(PaymentsCloseState::NoInternet); }});
        // Renewed for each showing, since OnPopupHidden ends this lifetime; the delay below is
        // tied to it and not to the popup as a whole.
        scrollDelay_.Renew();
        ApplicationServices().Rx().Delay(scrollDelay_, [this] { AddScrollView(); }, kScrollAfterSeconds);
    }
    void OnPopupShown() override {
        ShopOpenEvent();
        topCoin_->Show();
        Services<ShopViewServices>().StoreService().SetIsAvailablePacksRefreshPaused(true);
        // Goes through Back rather than Close, so that the button obeys the same interaction check
        // as the back key.
        AddOnClickEvent(Component().close, [this] { Back(); });
    }
    // Undoes the source mark and the coin counter as soon as the popup closes. A successful
    // purchase closes the popup from its own callback, so the shop is still marked as the source
    // while that purchase runs. The slots and the pack refresh wait for OnPopupHidden.
    void OnPopupClose() override {
        ApplicationServices().AnalyticsService().Helper().PurchaseSource().SetShopActive(false);
        topCoin_->Hide();
    }
    void OnPopupHidden() override {
        ShowNext();
        shop_.ClearElements();
        // Empty when the popup was hidden before the 0.4 seconds had passed, hence the check. The
        // exchange empties the member first, so it does not keep pointing at a destroyed scroll
        // view.
        if (scrollView_) std::exchange(scrollView_, {})->Destroy();
        scrollDelay_.End();
        Services<ShopViewServices>().StoreService().SetIsAvailablePacksRefreshPaused(false);
    }

    void AddScrollView() {
        const Node content = Component().container;
        // The scroll view goes on the container's parent, which stays in place while the container
        // moves inside it.
        scrollView_ = content.Parent().Add<ScrollView>();
        scrollView_->SetContent(content);
        scrollView_->SetAxes(false, true);
        scrollView_->SetElasticity(kScrollElasticity);
    }

    // Purchases that cannot start now explain why and bring the shop back; a failed one leaves it open.
    template <class Pack>
    void Buy(const Pack& pack) {
        // Comes first so that a second tap cannot start another purchase while this one is
        // pending. Only the failure callback enables the buttons again; the other outcomes close
        // the popup.
        DisableButtons();
        IPurchaseService& purchases = Services<ShopViewServices>().Purchase();
        if (!purchases.IsActive()) return CloseWithState(PaymentsCloseState::NoInternet);
        // The callback copies the pack, because the reference passed to Buy may no longer be valid
        // when the store answers.
        purchases.Buy(
            Life(), pack,
            [this, pack] {
                // Decided at compile time, as boughtPack_ can hold only an ExchangePack. After a
                // promo offer it stays empty, and ShowNext then skips the sale bonus.
                if constexpr (std::is_same_v<Pack, ExchangePack>) boughtPack_ = pack;
                CloseWithState(PaymentsCloseState::Buy);
            },
            [this] { EnableButtons(); });
    }

    // Turns the recorded close state into the next step. It runs from OnPopupHidden, so the next
    // window opens after this one has gone.
    void ShowNext() {
        IShopPopups& popups = Views().Popups().Shop();
        // Captures copies of the callbacks and not the popup itself, because it is called later,
        // when this popup may no longer exist. The new shop gets the same pair, so its caller
        // still receives its answer after a video or a lost connection.
        const auto again = [&popups, onSuccess = onSuccess_, onFail = onFail_] {
            popups.ShowPayments(onSuccess, onFail);
        };
        switch (closeState_) {
            case PaymentsCloseState::Buy:
                // This callback also outlives the popup, so it takes the pack and onSuccess by
                // value. The sale bonus is requested first and onSuccess is called straight after,
                // without waiting for the bonus popup to be closed.
                popups.ShowPaymentsConfirm([&views = Views(), pack = boughtPack_, onSuccess = onSuccess_] {
                    if (pack) ShowSaleBonusIfAny(views, *pack);
                    CallIfSet(onSuccess);
                });
                return;
            case PaymentsCloseState::Close: return CallIfSet(onFail_);
            case PaymentsCloseState::FriendsInvite: return;
            case PaymentsCloseState::Ad: popups.ShowReward(adReward_, again, "EventYourReward"); return;
            case PaymentsCloseState::NoInternet: Views().Popups().Common().ShowConnect(again); return;
        }
    }

    ShopComponent shop_;
    std::shared_ptr<TopCoin> topCoin_;
    Callback onSuccess_;
    Callback onFail_;
    // Written by OnEarlyShow and CloseWithState, read once by ShowNext.
    PaymentsCloseState closeState_ = PaymentsCloseState::Close;
    // Meaningful only when closeState_ is Ad.
    std::vector<Reward> adReward_;
    // Set only by a successful coin pack purchase; empty otherwise.
    std::optional<ExchangePack> boughtPack_;
    Ref<ScrollView> scrollView_;
    Lifetime scrollDelay_;
};

/// The shop that a lack of coins opens; it counts as the shop window's opening.
class PaymentsPopup final : public BasePaymentsPopup {
public:
    PaymentsPopup(ICarViews& views, Callback onSuccess, Callback onFail)
        : BasePaymentsPopup(views, std::move(onSuccess), std::move(onFail)) {}

private:
    // Reports the window event first, then marks the purchase source through the base. The losing
    // flow's class keeps the base version and so sends no window event.
    void ShopOpenEvent() override {
        ApplicationServices().AnalyticsService().Helper().ShopWindowEvent("open");
        BasePaymentsPopup::ShopOpenEvent();
    }
};

/// The same shop on the way to losing a level, which the losing flow reports by itself.
class PaymentsPopupLosingFlow final : public BasePaymentsPopup {
public:
    PaymentsPopupLosingFlow(ICarViews& views, Callback onSuccess, Callback onFail)
        : BasePaymentsPopup(views, std::move(onSuccess), std::move(onFail)) {}
};

// Thanks the player after a purchase in the shop popup. That flow continues from its onClose,
// which ShowNext fills with the sale bonus and the caller's onSuccess.
class PaymentsConfirmPopup final : public Popup<DialogReferences> {
public:
    // The callback is moved into notice_, which is told when the popup is shown and hidden;
    // without the forwarding below it could not follow the popup.
    PaymentsConfirmPopup(ICarViews& views, Callback onClose)
        : Popup(views, kConfirmPrefab, PopupType::PAYMENTS), notice_(*this, std::move(onClose)) {
        ShowConfirmation(views, Go(), "PaymentsConfirmPopup",
                         ApplicationServices().SpriteFactoryService().GetRewardIcon(RewardType::COIN));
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

    // The pack is read only while the popup is constructed, and no reference to it is kept.
    // Nothing follows this notice, so its callback is empty.
    StoreSaleBonusPopup(ICarViews& views, const ExchangePack& pack)
        : Popup(views, kPrefab, PopupType::REWARD), notice_(*this, {}) {
        const SaleBonusReferences& parts = Component();
        parts.title->SetText(Translate("After_Purchase_Title"));
        parts.description->SetText(Translate("After_Purchase_Body"));
        parts.okButtonText->SetText(Translate("After_Purchase_Cta"));
        parts.bonusRewardIcon->SetSprite(ApplicationServices().SpriteFactoryService().GetRewardIcon(pack.BonusType()));
        // For unlimited lives the amount is a length of time, so it is written as time; for other
        // rewards it is a count.
        parts.itemCountText->SetText(
            pack.BonusType() == RewardType::LIVES_NOLIMIT
                ? TimeLeft(pack.saleBonusAmount)
                : QuantityText(ApplicationServices().TranslationService(), pack.saleBonusAmount));
    }

private:
    void OnPopupShown() override { notice_.Shown(Component()); }

    Notice notice_;
};

/// The shop's page of the menu: the same packs, between the bars.
class ShopSubScreen final : public Screen<ShopPageReferences, ISubScreen> {
public:
    static constexpr PrefabType kPrefab{"Shop"};

    explicit ShopSubScreen(ICarViews& views) : Screen(views, kPrefab), shop_(views, *this) {}

    SubScreenType Type() const override { return SubScreenType::Shop; }
    int Order() const override { return 2; }
    // A page has nothing to close, so going back leads to the landing page.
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
    // Passes no callbacks, unlike the popup, so what follows a tap is left to ShopComponent and
    // the page stays where it is.
    void OnEarlyShow() override { shop_.SetupSlots(Component().container); }
    void OnShow() override {
        Services<ShopViewServices>().StoreService().SetIsAvailablePacksRefreshPaused(true);
        GeastureService& gestures = Services<ShopViewServices>().GeastureService();
        // Gestures are switched on only while this page is shown; OnHidden switches them off
        // again.
        gestures.SetActive(true);
        // A swipe up or down through the page is reported; one to a side is not.
        gestures.OnSwipe().Subscribe(UntilHidden(),
                                     [&analytics = ApplicationServices().AnalyticsService().Helper()](SwipeType swipe) {
                                         if (swipe == SwipeType::UP) analytics.ShopWindowEvent("swipe_up");
                                         if (swipe == SwipeType::DOWN) analytics.ShopWindowEvent("swipe_down");
                                     });
    }
    void OnHidden() override {
        shop_.ClearElements();
        Services<ShopViewServices>().StoreService().SetIsAvailablePacksRefreshPaused(false);
        Services<ShopViewServices>().GeastureService().SetActive(false);
    }

    ShopComponent shop_;
};

}  // namespace

// Gathers the template bindings of the shop's views into one list. PaymentsPopupLosingFlow needs
// no entry of its own, because it shares its prefab and references with PaymentsPopup through
// their base.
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

// Create supplies the views argument itself; only the arguments after it are passed here.
PopupPtr ShopPopups::ShowPayments(Callback onSuccess, Callback onFail) {
    return views_.Popups().Manager().Create<PaymentsPopup>(std::move(onSuccess), std::move(onFail));
}

// Takes the same callbacks and shows the same shop as ShowPayments, but through the class that
// does not report the window as opened.
PopupPtr ShopPopups::ShowPaymentsInLosingFlow(Callback onSuccess, Callback onFail) {
    return views_.Popups().Manager().Create<PaymentsPopupLosingFlow>(std::move(onSuccess), std::move(onFail));
}

PopupPtr ShopPopups::ShowPaymentsConfirm(Callback onClose) {
    return views_.Popups().Manager().Create<PaymentsConfirmPopup>(std::move(onClose));
}

PopupPtr ShopPopups::ShowShopSaleBonus(const ExchangePack& pack) {
    return views_.Popups().Manager().Create<StoreSaleBonusPopup>(pack);
}

}  // namespace Vantor
