/*
 * Sells the plain continue pack by itself, or gives the moves away when the board's position is 1.
 * The popup fills its labels and buttons when shown and sends each button's action through its
 * Choice, while a separate PlainPurchase value does the buying. That value copies itself into the
 * shop's callback, so buying can resume after the popup has gone. The ribbon is lifted in the
 * constructor and lowered again once the popup is hidden.
 */
#include "app/play/views/losing/continue_popup.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/play/views/losing/pack_parts.h"

namespace Vantor {

namespace {

struct BuyContinuesPopupReferences : ContinuePopupReferences {
    MovesTileReferences moves;
    Ref<Button> buyButton;
    Ref<Label> buyButtonPrice;
    Node buyButtonCoin;
    Node gratisContainer;

    void Members(MemberVisitor& member) override {
        ContinuePopupReferences::Members(member);
        member("MovesIcon", moves);
        member("BuyButton", buyButton);
        member("Price", buyButtonPrice);
        member("BuyButtonCoin", buyButtonCoin, "MainWindow/BuyButton/Icon");
        member("GratisContainer", gratisContainer);
    }
};

/// Outlives the popup, for the way through the shop.
struct PlainPurchase {
    ICarViews& views;
    ContinueOffer offer;
    std::shared_ptr<const ContinuesPack> pack;

    bool IsFreeMoves() const { return offer.Game().Board().position == 1; }

    // The order of the checks matters: a free level needs no pack, a missing pack must be caught
    // before it is dereferenced, and too few coins lead to the shop, which runs Buy again after a
    // purchase and so checks anew.
    void Buy() const {
        if (IsFreeMoves()) return offer.ContinueForFree();
        if (!pack) return offer.ShowAgain();
        if (!offer.CanBuy(pack.get())) return ShowPayments();
        // Capturing this is enough, as the offer calls the report before its Buy returns.
        offer.Buy(*pack, [this] { AnalyticsOf(views).PackBought(*pack); }, SaleOrder::PlayFirst);
    }

    void ShowPayments() const {
        offer.ShowPayments([*this] { Buy(); });
    }
};

class DefaultBuyContinuesPopup final : public Popup<BuyContinuesPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/BuyContinuesPopup"};

    DefaultBuyContinuesPopup(ICarViews& views, const ContinueOffer& offer)
        : Popup(views, kPrefab, PopupType::CONTINUES),
          choice_(*this),
          playOn_(*this, views, Component(), choice_, offer),
          purchase_{views, offer, offer.PlainPack(offer.Game().History().ContinuesUsed() + 1)} {
        LiftRibbon(views);
    }

    // Goes through the close button so that going back also reports the closed window and declines
    // the offer.
    void Back() override { Click(Component().close); }

private:
    void OnPopupShown() override {
        const BuyContinuesPopupReferences& parts = Component();
        const bool isFree = purchase_.IsFreeMoves();
        parts.moves.Show(ParametersOf(Views()).continuesMoves, ApplicationServices().TranslationService());
        if (purchase_.pack) parts.buyButtonPrice->SetNumber(purchase_.pack->Cost());
        // A free level keeps its button even without a pack. On other levels a missing pack hides
        // it, as there would be no price to show.
        parts.buyButton->GetNode().SetActive(isFree || purchase_.pack);
        parts.buyButtonPrice->GetNode().SetActive(!isFree);
        parts.buyButtonCoin.SetActive(!isFree);
        parts.gratisContainer.SetActive(isFree);

        choice_.ChooseOnClick(parts.buyButton, [this] { purchase_.Buy(); });
        choice_.ChooseOnClick(parts.addButton, [this] { purchase_.ShowPayments(); });
        AddOnClickEvent(parts.close, [this] {
            AnalyticsOf(Views()).CloseNoMovesWindow();
            choice_.Choose([this] { playOn_.Offer().Decline(); });
        });
        AnalyticsOf(Views()).LevelEndPopup().DefaultBuyContinuesPopupShow();
    }

    void OnPopupHidden() override { playOn_.Hidden(); }

    // Declared before playOn_, which is built with a reference to it.
    Choice choice_;
    PlayOn playOn_;
    PlainPurchase purchase_;
};

}  // namespace

PopupPtr ShowDefaultBuyContinuesPopup(ICarViews& views, const ContinueOffer& offer) {
    return views.Popups().Manager().Create<DefaultBuyContinuesPopup>(offer);
}

TemplateBindings DefaultBuyContinuesTemplates() {
    return {BindingOf<DefaultBuyContinuesPopup>()};
}

}  // namespace Vantor
