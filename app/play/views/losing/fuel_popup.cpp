/*
 * Meets a player's lack of fuel with one of two popups on the same prefab: one sells a refill, the
 * other shows the fuel count with an OK button. A FuelRequest holds what to run with fuel and on
 * failure, and copies of it travel through the shop or the connection popup and back to
 * ShowNoFuel. FuelOffer is the part both popups share: it places a promotion banner when built,
 * and runs the timer and the close button once shown. The popups hand the next step to their
 * Choice and tell it when they are hidden.
 */
#include <algorithm>

#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/choice.h"
#include "app/play/views/losing/losing_popups.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/play/views/losing/more_coins.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/ui/contracts/i_common_popups.h"

namespace Vantor {

namespace {

/// A player's need of fuel. It outlives each popup that tries to meet it.
struct FuelRequest {
    ICarViews& views;
    // What the player wanted fuel for. It is also what the refill and payment confirmations are
    // given to go on with.
    Callback run;
    Callback onFail;

    IFuelService& Fuel() const { return views.Services<PlayViewServices>().Fuel(); }

    // Fuel is looked at first, since it may have arrived while another popup was open. The method
    // runs again after coins are bought, so each step is decided on the current state.
    void Buy() const {
        if (Fuel().HasFuel()) return CallIfSet(run);
        if (!Fuel().CanRefill()) return NoMoney();
        views.Popups().Losing().ShowFuelConfirm(run);
    }

    void NoMoney() const {
        AnalyticsOf(views).PurchaseSource().SetEnergy();
        // Bought coins lead back to Buy, where CanRefill is asked again. Leaving the shop brings
        // the popup back, unless fuel has arrived meanwhile and the player can go straight on.
        OfferMoreCoins(views, [*this] { Buy(); }, [*this] { Fuel().HasFuel() ? CallIfSet(run) : ShowAgain(); });
    }

    void AskToConnect() const {
        views.Popups().Common().ShowConnect([*this] { ShowAgain(); });
    }

    // Goes through ShowNoFuel, so the gatekeeper's setting picks the popup afresh.
    void ShowAgain() const { views.Popups().Losing().ShowNoFuel(run, onFail); }
};

struct FuelPopupReferences : CommonPopupReferences {
    Ref<Label> counter;
    Ref<Label> timer;
    Ref<Button> buyButton;
    Ref<Label> cost;
    Ref<Button> okButton;
    Node banner;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Counter", counter);
        member("Timer", timer, "MainWindow/Content/NextFuel/Timer/Count");
        member("BuyButton", buyButton);
        member("Price", cost);
        member("OkButton", okButton);
        member("Banner", banner);
    }
};

constexpr PrefabType kFuelPrefab{"Losing/FuelPopup"};

/// The part of the fuel popups that shows the time to the next fuel, and a promotion that sells some if there is one.
/// The popup's `Back` presses its close button; its `OnPopupShown` calls `Shown` and its `OnPopupClose` `Closing`.
class FuelOffer {
public:
    /// `onPromo` answers a tap on the promotion, `BuyPromo` unless given.
    template <class TPopup>
    FuelOffer(TPopup& popup, ICarViews& views, Choice& choice, FuelRequest request,
              std::function<void(const PromoOffer&)> onPromo = {})
        : view_(popup),
          popup_(popup),
          views_(views),
          choice_(choice),
          request_(std::move(request)),
          onPromo_(std::move(onPromo)) {
        // The banner's handler captures this, so a FuelOffer must stay where it was built, as a
        // member of its popup does.
        AddBanner();
    }

    const FuelRequest& Request() const { return request_; }

    void Shown(const FuelPopupReferences& parts) {
        choice_.ChooseOnClick(parts.close, request_.onFail);
        const auto showTime = [timer = parts.timer, &texts = views_.ApplicationServices().TranslationService()](
                                  std::int64_t time) { timer->SetText(TimeLeft(texts, time)); };
        IRefiller& refiller = request_.Fuel().Refiller();
        refiller.OnTimeChanged().Subscribe(view_.UntilHidden(), showTime);
        // Without this first write the label would keep its old text until the time next changes.
        showTime(refiller.Time());
    }

    void Closing(const FuelPopupReferences& parts) const { parts.banner.SetActive(false); }

    void BuyPromo(const PromoOffer& offer) {
        // The buttons stay off while the purchase runs, so that no second action can start from
        // them. A failure turns them on again, and a success leaves through the choice.
        popup_.DisableButtons();
        const auto bought = [this] {
            choice_.Choose([this] { views_.Popups().Shop().ShowPaymentsConfirm(request_.run); });
        };
        views_.Services<PlayViewServices>().Purchase().Buy(view_.Life(), offer, bought,
                                                           [this] { popup_.EnableButtons(); });
    }

private:
    void AddBanner() {
        auto* const widgets = views_.Find<IPromoWidgets>();
        const auto promo = views_.Services<PlayViewServices>().PromoService().GlobalPromoManager().PromoEntity();
        // A banner needs registered widgets and a current promotion whose offer is marked for the
        // price list. That offer must also hold fuel: one with coins alone has a FUEL count of 0
        // and is skipped below.
        if (widgets == nullptr || !promo || !promo->Offer() || !promo->Offer()->showInPriceList) return;
        if (views_.ApplicationServices().SettingsService().GetRewardCount(*promo->Offer(), RewardType::FUEL) == 0)
            return;
        const auto onPromo = [this](const PromoOffer& offer) { onPromo_ ? onPromo_(offer) : BuyPromo(offer); };
        // The view is a plain BaseView here, without the popup's typed Component(), so the
        // references are fetched from its node.
        Place(view_, widgets->MakePromoBanner(*promo, onPromo), view_.Go().GetOrAdd<FuelPopupReferences>()->banner);
    }

    BaseView& view_;
    IPopup& popup_;
    ICarViews& views_;
    Choice& choice_;
    FuelRequest request_;
    std::function<void(const PromoOffer&)> onPromo_;
};

class BuyFuelPopup final : public Popup<FuelPopupReferences> {
public:
    static constexpr PrefabType kPrefab = kFuelPrefab;

    BuyFuelPopup(ICarViews& views, FuelRequest request)
        : Popup(views, kPrefab, PopupType::FUEL), choice_(*this), fuel_(*this, views, choice_, std::move(request)) {
        // Set in the constructor, before OnPopupShown gives the close and buy buttons choices of
        // their own.
        choice_.SetOutcome([this] { fuel_.Request().AskToConnect(); });
    }

    void Back() override { Click(Component().close); }

private:
    void OnPopupShown() override {
        fuel_.Shown(Component());
        const FuelPopupReferences& parts = Component();
        // A refillFuel of 5 reads "+5": this counter shows what is gained, while NoFuelPopup uses
        // the same label for the fuel the player has.
        parts.counter->SetText("+" + std::to_string(ParametersOf(Views()).refillFuel));
        parts.cost->SetNumber(ParametersOf(Views()).refillFuelCost);
        parts.buyButton->GetNode().SetActive(true);
        choice_.ChooseOnClick(parts.buyButton, [this] { fuel_.Request().Buy(); });
    }
    void OnPopupClose() override { fuel_.Closing(Component()); }
    void OnPopupHidden() override { choice_.Hidden(); }

    // Must come before fuel_, which is constructed with a reference to it and destroyed first.
    Choice choice_;
    FuelOffer fuel_;
};

class NoFuelPopup final : public Popup<FuelPopupReferences> {
public:
    NoFuelPopup(ICarViews& views, FuelRequest request)
        : Popup(views, kFuelPrefab, PopupType::FUEL),
          choice_(*this),
          fuel_(*this, views, choice_, std::move(request), [this](const PromoOffer& offer) { BuyPromo(offer); }) {}

    void Back() override { Click(Component().close); }

private:
    void OnPopupShown() override {
        fuel_.Shown(Component());
        Component().okButton->GetNode().SetActive(true);
        // OK does the same as the close button, which Shown has just wired to onFail.
        choice_.ChooseOnClick(Component().okButton, fuel_.Request().onFail);
        fuel_.Request().Fuel().OnFuelsChanged().Subscribe(
            UntilHidden(), [this](int fuels) { Component().counter->SetText(std::to_string(fuels)); });
    }
    void OnPopupClose() override { fuel_.Closing(Component()); }
    void OnPopupHidden() override { choice_.Hidden(); }

    // Stands in for FuelOffer's own handler. While the purchase service is not active, a tap leads
    // to the connection popup instead of starting a purchase.
    void BuyPromo(const PromoOffer& offer) {
        if (Services<PlayViewServices>().Purchase().IsActive()) return fuel_.BuyPromo(offer);
        choice_.Choose([this] { fuel_.Request().AskToConnect(); });
    }

    Choice choice_;
    FuelOffer fuel_;
};

}  // namespace

PopupPtr LosingPopups::ShowNoFuel(Callback run, Callback onFail) {
    const FuelRequest request{views_, std::move(run), std::move(onFail)};
    PopupsManager& manager = views_.Popups().Manager();
    if (views_.ApplicationServices().SettingsService().GetGatekeeper().fuelRefillEnabled) {
        return manager.Create<BuyFuelPopup>(request);
    }
    return manager.Create<NoFuelPopup>(request);
}

// NoFuelPopup has no binding of its own here: it is created from the same kFuelPrefab and with the
// same reference type as BuyFuelPopup.
TemplateBindings FuelTemplates() {
    return {BindingOf<BuyFuelPopup>()};
}

}  // namespace Vantor
