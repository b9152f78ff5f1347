/*
 * Offers a player without fuel a way to get some: a refill for coins, a promotion, or waiting for
 * the timer. ShowNoFuel packs the two callbacks into a FuelRequest and picks the popup by a
 * setting. The popup's buttons go through choice_, and the step chosen then works on the request.
 * Steps that don't settle the matter, such as a failed visit to the shop, lead back to ShowNoFuel
 * with the same callbacks.
 */
#include <algorithm>

#include "app/contracts/play/i_fuel_service.h"
#include "app/contracts/shop/i_promo_service.h"
#include "app/contracts/shop/i_purchase_service.h"
#include "app/contracts/ui/popups/i_common_popups.h"
#include "app/contracts/ui/popups/i_shop_popups.h"
#include "app/model/time_format_utils.h"
#include "app/views/losing/choice.h"
#include "app/views/losing/losing_popups.h"
#include "app/views/losing/losing_templates.h"
#include "app/views/losing/more_coins.h"

namespace Vantor {

namespace {

/// A player's need of fuel. It outlives each popup that tries to meet it.
struct FuelRequest {
    // Held by reference, unlike the two callbacks, so the views must outlive each copy of the
    // request that a lambda captures.
    ICarViews& views;
    Callback run;
    Callback onFail;

    IFuelService& Fuel() const { return views.Services().Fuel(); }

    // The order matters. Fuel may have come back while a popup or the shop was open, and then run
    // is called without a charge. Next comes the check that a refill is possible, because the
    // confirm popup refills as it is built.
    void Buy() const {
        if (Fuel().HasFuel()) return CallIfSet(run);
        if (!Fuel().CanRefill()) return NoMoney();
        views.Popups().Losing().ShowFuelConfirm(run);
    }

    void NoMoney() const {
        AnalyticsOf(views).PurchaseSource().SetEnergy();
        // Both lambdas copy the request, since the popup that began it may be gone when the shop
        // answers. Success goes through Buy again, so if CanRefill still says no, the shop is
        // offered once more. Failure calls run if fuel has arrived meanwhile, and otherwise brings
        // the fuel popup back.
        OfferMoreCoins(views, [*this] { Buy(); }, [*this] { Fuel().HasFuel() ? CallIfSet(run) : ShowAgain(); });
    }

    void AskToConnect() const {
        // The callback is told no result, so the fuel popup returns without asking whether the
        // connection worked.
        views.Popups().Common().ShowConnect([*this] { ShowAgain(); });
    }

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

/// Shows the time to the next fuel, and a promotion that sells some if there is one.
class FuelPopup : public Popup<FuelPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/FuelPopup"};

    void Back() override { Click(Component().close); }

protected:
    FuelPopup(ICarViews& views, FuelRequest request)
        : Popup(views, kPrefab, PopupType::FUEL), choice_(*this), request_(std::move(request)) {
        AddBanner();
    }

    const FuelRequest& Request() const { return request_; }

    void OnPopupShown() override {
        choice_.ChooseOnClick(Component().close, request_.onFail);
        const auto showTime = [this](std::int64_t time) {
            // A time that has already passed is shown as zero: -3 becomes 0.
            Component().timer->SetText(TimeFormatUtils::HumanizeBig(std::max<std::int64_t>(time, 0)));
        };
        IRefiller& refiller = request_.Fuel().Refiller();
        refiller.OnTimeChanged().Subscribe(UntilHidden(), showTime);
        // Called once by hand so that the label is right before the first change arrives.
        showTime(refiller.Time());
    }

    // The buttons stay off while the purchase runs, so no other choice can be made meanwhile. A
    // failure turns them on again and leaves the popup open; a success hands run to the payment
    // confirmation.
    virtual void BuyPromo(const PromoOffer& offer) {
        DisableButtons();
        const auto bought = [this] {
            choice_.Choose([this] { Views().Popups().Shop().ShowPaymentsConfirm(request_.run); });
        };
        Services().Purchase().Buy(Life(), offer, bought, [this] { EnableButtons(); });
    }

private:
    void AddBanner() {
        auto* const widgets = Views().Find<IPromoWidgets>();
        const auto promo = Services().PromoService().GlobalPromoManager().PromoEntity();
        // The tests run from left to right, so the promotion and its offer are known to exist
        // before showInPriceList is read.
        if (widgets == nullptr || !promo || !promo->Offer() || !promo->Offer()->showInPriceList) return;
        // A promotion without fuel would not meet the player's need, so it gets no banner.
        if (Services().SettingsService().GetRewardCount(*promo->Offer(), RewardType::FUEL) == 0) return;
        Place(*this, widgets->MakePromoBanner(*promo, [this](const PromoOffer& offer) { BuyPromo(offer); }),
              Component().banner);
    }

    void OnPopupClose() override { Component().banner.SetActive(false); }
    void OnPopupHidden() override { choice_.Hidden(); }

protected:
    Choice choice_;

private:
    FuelRequest request_;
};

// Both popups share one prefab, so each switches on the button it needs: the buy button here, the
// OK button in NoFuelPopup.
class BuyFuelPopup final : public FuelPopup {
public:
    BuyFuelPopup(ICarViews& views, FuelRequest request) : FuelPopup(views, std::move(request)) {
        choice_.SetOutcome([this] { Request().AskToConnect(); });
    }

private:
    void OnPopupShown() override {
        FuelPopup::OnPopupShown();
        const FuelPopupReferences& parts = Component();
        // With refillFuel at 5 and refillFuelCost at 900, the labels read "+5" and "900".
        parts.counter->SetText("+" + std::to_string(ParametersOf(Views()).refillFuel));
        parts.cost->SetText(std::to_string(ParametersOf(Views()).refillFuelCost));
        parts.buyButton->GetNode().SetActive(true);
        choice_.ChooseOnClick(parts.buyButton, [this] { Request().Buy(); });
    }
};

class NoFuelPopup final : public FuelPopup {
public:
    NoFuelPopup(ICarViews& views, FuelRequest request) : FuelPopup(views, std::move(request)) {}

private:
    void OnPopupShown() override {
        FuelPopup::OnPopupShown();
        Component().okButton->GetNode().SetActive(true);
        choice_.ChooseOnClick(Component().okButton, Request().onFail);
        // The counter here is the fuel the player has, not the amount a refill adds as in
        // BuyFuelPopup.
        Request().Fuel().OnFuelsChanged().Subscribe(
            UntilHidden(), [this](int fuels) { Component().counter->SetText(std::to_string(fuels)); });
    }

    // While purchases are not active the player is asked to connect instead, and gets the fuel
    // popup again afterwards.
    void BuyPromo(const PromoOffer& offer) override {
        if (Services().Purchase().IsActive()) return FuelPopup::BuyPromo(offer);
        choice_.Choose([this] { Request().AskToConnect(); });
    }
};

}  // namespace

PopupPtr LosingPopups::ShowNoFuel(Callback run, Callback onFail) {
    const FuelRequest request{views_, std::move(run), std::move(onFail)};
    IPopupsManager& manager = views_.Popups().Manager();
    if (views_.Services().SettingsService().GetGatekeeper().fuelRefillEnabled) {
        return manager.Create<BuyFuelPopup>(request);
    }
    return manager.Create<NoFuelPopup>(request);
}

// One binding is enough, as both popups inherit kPrefab from FuelPopup.
TemplateBindings FuelTemplates() {
    return {BindingOf<FuelPopup>()};
}

}  // namespace Vantor
