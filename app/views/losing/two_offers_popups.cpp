/*
 * Shows two boxes to a player who has run out of moves, and lets one button act on the marked box.
 * ShowTwoOffersPopup chooses between a popup with two packs and one with a pack and a video. A
 * click on a box marks it without buying; keepPlayingButton buys the marked pack and
 * addMovesButton starts the video. The shared base keeps the mark in marked_, where null stands
 * for the video, and handles closing, the warning and the way through the shop.
 */
#include "app/contracts/foundation/i_rx_service.h"
#include "app/views/losing/continue_popup.h"
#include "app/views/losing/losing_templates.h"
#include "app/views/losing/pack_parts.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

constexpr float kTeaseBlockInputDuration = 0.5F;

struct BuyContinuesBox {
    Ref<Button> button;
    Ref<Animator> animator;
    PackContentsReferences contents;
    PackPriceReferences prices;

    void SetHighlight(bool on) const {
        // Clears the opposite trigger first, so that one still pending from an earlier click can't
        // undo this change.
        animator->ResetTrigger(on ? "inactive" : "active");
        animator->SetTrigger(on ? "active" : "inactive");
    }

    void Members(MemberVisitor& member) {
        member("Button", button, ".");
        member("Animator", animator, ".");
        member("Contents", contents);
        member("Prices", prices);
    }
};

struct BuyContinuesPopupRefs : ContinuePopupReferences {
    BuyContinuesBox left;
    BuyContinuesBox right;
    Node adButton;
    Ref<Button> keepPlayingButton;
    Ref<Button> addMovesButton;

    void Members(MemberVisitor& member) override {
        ContinuePopupReferences::Members(member);
        member("LeftBox", left);
        member("RightBox", right);
        member("AdButton", adButton);
        member("KeepPlayingButton", keepPlayingButton);
        member("AddMovesButton", addMovesButton);
    }
};

using Pack = std::shared_ptr<const ContinuesPack>;

// The report goes out before the purchase, so it doesn't depend on what Buy leads to.
void BuyPack(ICarViews& views, const ContinueOffer& offer, const ContinuesPack& pack) {
    AnalyticsOf(views).PackBought(pack);
    offer.Buy(pack);
}

/// Two boxes side by side, and one button that takes the marked one.
class BuyContinuesPopup : public Popup<BuyContinuesPopupRefs> {
public:
    static constexpr PrefabType kPrefab{"Losing/TwoOffersPopup"};

    void Back() override { Click(Component().close); }

protected:
    // With resetWarning true, the first click on close only warns; with false it closes at once.
    BuyContinuesPopup(ICarViews& views, const ContinueOffer& offer, bool resetWarning)
        : Popup(views, kPrefab, PopupType::CONTINUES),
          choice_(*this),
          playOn_(*this, views, Component(), choice_, offer),
          warnBeforeClosing_(resetWarning) {
        LiftRibbon(views);
        ReportAd("open");
    }

    virtual void LeftClicked() = 0;
    virtual void RightClicked() = 0;

    virtual void OnWarningShown() {
        // Warn has switched the buttons off, and they come back after half a second, so a hasty
        // double click on close can't skip the warning. UntilHidden ties the delay to the time the
        // popup is on screen.
        Services().Rx().Delay(UntilHidden(), [this] { EnableButtons(); }, kTeaseBlockInputDuration);
    }

    // Derived popups call this first and then fill and mark their boxes.
    void OnPopupShown() override {
        const BuyContinuesPopupRefs& parts = Component();
        AddOnClickEvent(parts.close, [this] { CloseClicked(); });
        AddOnClickEvent(parts.left.button, [this] { LeftClicked(); });
        AddOnClickEvent(parts.right.button, [this] { RightClicked(); });
        choice_.ChooseOnClick(parts.addButton, [this] { ShowPayments(); });
        choice_.ChooseOnClick(parts.keepPlayingButton, [this] {
            // Mark hides this button when no pack is marked, so there is a pack to buy here.
            // marked_ is read when the choice runs, not when the handler is set, and a pack the
            // player can't buy yet leads to the shop.
            playOn_.Offer().CanBuy(marked_.get()) ? BuyPack(Views(), playOn_.Offer(), *marked_) : ShowPayments();
        });
    }

    // A null pack hides the whole box. For the others, an old price is passed along only if the
    // pack is an extended one.
    void Fill(const BuyContinuesBox& box, const Pack& pack) const {
        box.button->GetNode().SetActive(pack != nullptr);
        if (!pack) return;
        const bool big = dynamic_cast<const ExtendedContinuesPack*>(pack.get()) != nullptr;
        box.contents.Show(ParametersOf(Views()).continuesMoves, playOn_.Offer().RewardsOf(*pack),
                          Services().SpriteFactoryService());
        if (playOn_.Offer().StartsWithBonusCar(*pack)) box.contents.HideQuantities();
        box.prices.Show(pack->Cost(), big ? std::optional(pack->oldCost) : std::nullopt);
    }

    /// A box without a pack is the video's.
    void Mark(const BuyContinuesBox& box, Pack pack) {
        const BuyContinuesPopupRefs& parts = Component();
        // Boxes are told apart by address, so the argument must be a box inside Component(); a
        // copy would leave both without highlight.
        parts.left.SetHighlight(&box == &parts.left);
        parts.right.SetHighlight(&box == &parts.right);
        parts.keepPlayingButton->GetNode().SetActive(pack != nullptr);
        marked_ = std::move(pack);
    }

    bool IsPackMarked() const { return marked_ != nullptr; }

    void ReportChoice(std::string_view kind, const ContinuesPack& pack) const {
        // A plain pack with id 3 is reported as "default_3", an extended one as "extended_3".
        AnalyticsOf(Views()).OfferSelectedNoMovesWindow(fmt::format("{}_{}", kind, pack.id));
    }

private:
    void CloseClicked() {
        AnalyticsOf(Views()).CloseNoMovesWindow();
        // Reads the flag and clears it in one step, so the warning comes at most once per popup.
        // If it starts as true, the first click warns and the second declines the offer; the close
        // report above goes out both times.
        if (std::exchange(warnBeforeClosing_, false)) return Warn();
        choice_.Choose([this] {
            playOn_.Offer().Decline();
            ReportAd("close");
        });
    }

    void Warn() {
        // Must come before OnWarningShown, which decides when the buttons come back.
        DisableButtons();
        SetLockit(Component().title, "Event_MovesReject_Title");
        OnWarningShown();
        Component().animator->SetTrigger("showWarning");
    }

    void ShowPayments() const {
        // Captures copies of the offer and the pack instead of this, since the popup may be gone
        // when the shop calls back. The purchase is checked anew there, and if it still can't be
        // made the offer is shown again. The pack is null while the video is marked, so CanBuy has
        // to refuse null.
        playOn_.Offer().ShowPayments([&views = Views(), offer = playOn_.Offer(), pack = marked_] {
            offer.CanBuy(pack.get()) ? BuyPack(views, offer, *pack) : offer.ShowAgain();
        });
    }

    void ReportAd(std::string_view name) const {
        AnalyticsOf(Views()).Ads().AdEvent(name, Services().Ads().IsReady(Placement::AddMoves), Placement::AddMoves);
    }

    void OnPopupHidden() override { playOn_.Hidden(); }

protected:
    // Must stay above playOn_, which is built with it: members are initialised in the order of
    // their declaration.
    Choice choice_;
    PlayOn playOn_;

private:
    bool warnBeforeClosing_;
    Pack marked_;
};

class BuyContinuesPopupNoAds final : public BuyContinuesPopup {
public:
    // If the offer has no plain pack, big_ is null as well, and then both boxes and
    // keepPlayingButton stay hidden.
    BuyContinuesPopupNoAds(ICarViews& views, const ContinueOffer& offer, bool resetWarning)
        : BuyContinuesPopup(views, offer, resetWarning),
          small_(offer.PlainPack(offer.NextPaidIndex())),
          big_(small_ ? std::make_shared<ExtendedContinuesPack>(*small_) : nullptr) {}

private:
    void OnPopupShown() override {
        BuyContinuesPopup::OnPopupShown();
        Fill(Component().left, small_);
        Fill(Component().right, big_);
        // The extended pack starts out marked, so the main button buys it unless the player picks
        // the left box.
        Mark(Component().right, big_);
    }

    void LeftClicked() override {
        // The pack can't be null here, because Fill switches off the button of a box without one.
        ReportChoice("default", *small_);
        Mark(Component().left, small_);
    }

    void RightClicked() override {
        ReportChoice("extended", *big_);
        Mark(Component().right, big_);
    }

    // Declared before big_, which is made from it in the constructor.
    Pack small_;
    Pack big_;
};

class BuyContinuesPopupAds final : public BuyContinuesPopup {
public:
    BuyContinuesPopupAds(ICarViews& views, const ContinueOffer& offer, bool resetWarning)
        : BuyContinuesPopup(views, offer, resetWarning),
          big_(offer.ExtendedPack(offer.NextPaidIndex())),
          adsButton_(playOn_.PlaceVideoButton(
              Component().adButton,
              {.lockit = "Ads_AddMoves_Button", .inEvent = offer.Game().Type() != GameType::RegularGame})) {}

private:
    void OnPopupShown() override {
        BuyContinuesPopup::OnPopupShown();
        const BuyContinuesPopupRefs& parts = Component();
        Fill(parts.left, big_);
        parts.right.button->GetNode().SetActive(adsButton_ != nullptr);
        // Without a video button the popup falls back to one box with the extended pack, and none
        // of the video's handlers are set.
        if (adsButton_ == nullptr) return Mark(parts.left, big_);

        parts.right.contents.Show(playOn_.MovesByAd(), {}, Services().SpriteFactoryService());
        // A video has no price, so the node around the price text is hidden.
        parts.right.prices.priceText->GetNode().Parent().SetActive(false);
        AddOnClickEvent(parts.addMovesButton, [this] { adsButton_->InvokeClick(); });
        adsButton_->OnClick().Subscribe(UntilHidden(), [this] { RightClicked(); });
        adsButton_->OnChangedState().Subscribe(UntilHidden(), [this] { ChangedState(); });
        // The video is marked first if it is ready, and the pack otherwise. ChangedState is then
        // called by hand to bring addMovesButton in line before any change is announced.
        adsButton_->IsActive() ? RightClicked() : Mark(parts.left, big_);
        ChangedState();
    }

    void LeftClicked() override {
        ReportChoice("extended", *big_);
        if (adsButton_ != nullptr) {
            // Choosing the pack gives up a video that is still being fetched, so that it doesn't
            // start after the player has turned away from it.
            adsButton_->CancelFetching();
            adsButton_->UpdateState();
        }
        Mark(Component().left, big_);
        Component().addMovesButton->GetNode().SetActive(false);
    }

    void RightClicked() override {
        // The null pack hides keepPlayingButton, and addMovesButton is shown in its place.
        Mark(Component().right, nullptr);
        Component().addMovesButton->GetNode().SetActive(true);
    }

    void ChangedState() {
        Component().addMovesButton->SetInteractable(!adsButton_->IsThrobber());
        // Nothing is switched on while the throbber turns. Afterwards the buttons return if the
        // video isn't active or its box is marked; with an active video and a marked pack they are
        // left as they are.
        if (!adsButton_->IsThrobber() && (!adsButton_->IsActive() || !IsPackMarked())) EnableButtons();
    }

    void OnWarningShown() override {
        // While the video loads, the usual delay would switch all the buttons on too early. Only
        // close is enabled, so the player can still leave, and ChangedState sees to the rest.
        if (adsButton_ == nullptr || !adsButton_->IsThrobber()) return BuyContinuesPopup::OnWarningShown();
        Component().close->SetEnabled(true);
    }

    Pack big_;
    // Null when no video button was placed. ChangedState uses it unchecked, which holds because
    // OnPopupShown returns early in that case and never subscribes it.
    IAdsButton* adsButton_;
};

}  // namespace

PopupPtr ShowTwoOffersPopup(ICarViews& views, const ContinueOffer& offer, Video video, bool resetWarning) {
    IPopupsManager& manager = views.Popups().Manager();
    if (video == Video::Offered) return manager.Create<BuyContinuesPopupAds>(offer, resetWarning);
    return manager.Create<BuyContinuesPopupNoAds>(offer, resetWarning);
}

TemplateBindings TwoOffersTemplates() {
    return {BindingOf<BuyContinuesPopup>()};
}

}  // namespace Vantor
