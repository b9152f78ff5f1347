/*
 * Offers two ways to continue and acts on the one that is marked. The constructor picks the packs
 * and places the video button; OnPopupShown then binds the clicks, fills the boxes and marks one
 * of them. Mark alone writes marked_, which the purchase and the payments window read, and a null
 * there stands for the video. With a video, the state of its button also decides through
 * ChangedState when the popup's buttons wake.
 */
#include "app/foundation/rx_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/continue_popup.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/play/views/losing/pack_parts.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

constexpr float kTeaseBlockInputDuration = 0.5F;

struct BuyContinuesBox {
    Ref<Button> button;
    Ref<Animator> animator;
    PackContentsReferences contents;
    PackPriceReferences prices;

    // Clears the opposite trigger before setting its own, so that two quick changes of the marked
    // box do not leave both waiting in the animator.
    void SetHighlight(bool on) const {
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

void BuyPack(ICarViews& views, const ContinueOffer& offer, const ContinuesPack& pack) {
    offer.Buy(pack, [&] { AnalyticsOf(views).PackBought(pack); });
}

/// Two boxes side by side, and one button that takes the marked one. Without a video, the plain pack stands beside its
/// extended form; with one, the extended pack stands beside the video.
class BuyContinuesPopup final : public Popup<BuyContinuesPopupRefs> {
public:
    static constexpr PrefabType kPrefab{"Losing/TwoOffersPopup"};

    BuyContinuesPopup(ICarViews& views, const ContinueOffer& offer, Video video, bool resetWarning)
        : Popup(views, kPrefab, PopupType::CONTINUES),
          choice_(*this),
          playOn_(*this, views, Component(), choice_, offer),
          video_(video),
          warnBeforeClosing_(resetWarning) {
        LiftRibbon(views);
        ReportAd("open");
        if (video_ == Video::NotOffered) {
            left_ = offer.PlainPack(offer.NextPaidIndex());
            // The extended pack is built from the plain one. If there is no plain pack, both stay
            // null and Fill hides both boxes.
            right_ = left_ ? std::make_shared<ExtendedContinuesPack>(*left_) : nullptr;
            return;
        }
        left_ = offer.ExtendedPack(offer.NextPaidIndex());
        // The result may be null, and OnPopupShown then hides the right box. The handlers that use
        // the pointer unchecked are bound only after that test.
        adsButton_ = playOn_.PlaceVideoButton(
            Component().adButton,
            {.lockit = "Ads_AddMoves_Button", .inEvent = offer.Game().Type() != GameType::RegularGame});
    }

    // Takes the way of the close button, so going back meets the same warning and the same
    // decline.
    void Back() override { Click(Component().close); }

private:
    void OnPopupShown() override {
        const BuyContinuesPopupRefs& parts = Component();
        AddOnClickEvent(parts.close, [this] { CloseClicked(); });
        AddOnClickEvent(parts.left.button, [this] { LeftClicked(); });
        AddOnClickEvent(parts.right.button, [this] { RightClicked(); });
        choice_.ChooseOnClick(parts.addButton, [this] { ShowPayments(); });
        choice_.ChooseOnClick(parts.keepPlayingButton, [this] {
            // Mark hides this button while no pack is marked, so marked_ is set when a click
            // arrives. A pack that cannot be bought yet leads to the payments first.
            playOn_.Offer().CanBuy(marked_.get()) ? BuyPack(Views(), playOn_.Offer(), *marked_) : ShowPayments();
        });
        Fill(parts.left, left_);
        if (video_ == Video::NotOffered) {
            Fill(parts.right, right_);
            // Marks directly instead of going through RightClicked, which would report a choice
            // that the player has not made.
            return Mark(parts.right, right_);
        }
        parts.right.button->GetNode().SetActive(adsButton_ != nullptr);
        if (adsButton_ == nullptr) return Mark(parts.left, left_);

        // The empty reward list switches off all slots of the box, so that it shows the moves
        // alone.
        parts.right.contents.Show(playOn_.MovesByAd(), {}, ApplicationServices().SpriteFactoryService(),
                                  ApplicationServices().TranslationService());
        parts.right.prices.priceText->GetNode().Parent().SetActive(false);
        AddOnClickEvent(parts.addMovesButton, [this] { adsButton_->InvokeClick(); });
        adsButton_->OnClick().Subscribe(UntilHidden(), [this] { RightClicked(); });
        adsButton_->OnChangedState().Subscribe(UntilHidden(), [this] { ChangedState(); });
        // A video that is ready starts out marked, otherwise the pack does. ChangedState is then
        // called by hand, because the subscription only tells of later changes and the buttons
        // need their first state now.
        adsButton_->IsActive() ? RightClicked() : Mark(parts.left, left_);
        ChangedState();
    }

    void LeftClicked() {
        if (video_ == Video::NotOffered) {
            ReportChoice("default", *left_);
            return Mark(Component().left, left_);
        }
        ReportChoice("extended", *left_);
        // Taking the pack gives up a video that is still being fetched. marked_ keeps the former
        // choice until Mark runs below, so if the video was marked, a state change raised by these
        // calls meets a null in ChangedState.
        if (adsButton_ != nullptr) {
            adsButton_->CancelFetching();
            adsButton_->UpdateState();
        }
        Mark(Component().left, left_);
        Component().addMovesButton->GetNode().SetActive(false);
    }

    /// Without a video the right box holds the extended pack, with one it holds the video and no pack.
    void RightClicked() {
        if (video_ == Video::NotOffered) {
            ReportChoice("extended", *right_);
            return Mark(Component().right, right_);
        }
        // The null pack makes Mark hide keepPlayingButton, and addMovesButton takes over its role.
        // Unlike the packs, the video is not reported as a choice here.
        Mark(Component().right, nullptr);
        Component().addMovesButton->GetNode().SetActive(true);
    }

    void ChangedState() {
        Component().addMovesButton->SetInteractable(!adsButton_->IsThrobber());
        // While the video loads, nothing wakes. Once loading has ended, the buttons wake if the
        // video is not active or if it is the marked choice; an active video beside a marked pack
        // leaves them as they are.
        if (!adsButton_->IsThrobber() && (!adsButton_->IsActive() || marked_ == nullptr)) EnableButtons();
    }

    void Fill(const BuyContinuesBox& box, const Pack& pack) const {
        box.button->GetNode().SetActive(pack != nullptr);
        if (!pack) return;
        // The pack's runtime type decides about the struck price: an extended pack shows its old
        // cost beside the new one, a plain pack shows its cost alone.
        const bool big = dynamic_cast<const ExtendedContinuesPack*>(pack.get()) != nullptr;
        box.contents.Show(ParametersOf(Views()).continuesMoves, playOn_.Offer().RewardsOf(*pack),
                          ApplicationServices().SpriteFactoryService(), ApplicationServices().TranslationService());
        // Has to follow Show, which sets up the slots whose texts are emptied here.
        if (playOn_.Offer().StartsWithBonusCar(*pack)) box.contents.HideQuantities();
        box.prices.Show(pack->Cost(), big ? std::optional(pack->oldCost) : std::nullopt);
    }

    /// A box without a pack is the video's.
    void Mark(const BuyContinuesBox& box, Pack pack) {
        const BuyContinuesPopupRefs& parts = Component();
        // The boxes are told apart by address, so callers must pass the component's own box; a
        // copy would leave both without a highlight.
        parts.left.SetHighlight(&box == &parts.left);
        parts.right.SetHighlight(&box == &parts.right);
        parts.keepPlayingButton->GetNode().SetActive(pack != nullptr);
        marked_ = std::move(pack);
    }

    void ReportChoice(std::string_view kind, const ContinuesPack& pack) const {
        // An extended pack with the id 3 is reported as "extended_3".
        AnalyticsOf(Views()).OfferSelectedNoMovesWindow(fmt::format("{}_{}", kind, pack.id));
    }

    void CloseClicked() {
        AnalyticsOf(Views()).CloseNoMovesWindow();
        // With the warning asked for, the first click only shows it and uses it up, and the second
        // one declines the offer.
        if (std::exchange(warnBeforeClosing_, false)) return Warn();
        choice_.Choose([this] {
            playOn_.Offer().Decline();
            ReportAd("close");
        });
    }

    void Warn() {
        // The buttons sleep for half a second, so that a double click on close cannot pass the
        // warning unseen.
        DisableButtons();
        SetLockit(Component().title, "Event_MovesReject_Title");
        // While the video is still loading, only the close button wakes; the rest waits for the video.
        if (adsButton_ != nullptr && adsButton_->IsThrobber()) {
            Component().close->SetEnabled(true);
        } else {
            ApplicationServices().Rx().Delay(UntilHidden(), [this] { EnableButtons(); }, kTeaseBlockInputDuration);
        }
        Component().animator->SetTrigger("showWarning");
    }

    void ShowPayments() const {
        // The callback copies the offer and the pack and holds the views by reference, but not the
        // popup, so it can run after the popup is gone. It buys the pack that was marked when the
        // payments opened, or shows the offer again if that is still not possible.
        playOn_.Offer().ShowPayments([&views = Views(), offer = playOn_.Offer(), pack = marked_] {
            offer.CanBuy(pack.get()) ? BuyPack(views, offer, *pack) : offer.ShowAgain();
        });
    }

    void ReportAd(std::string_view name) const {
        AnalyticsOf(Views()).Ads().AdEvent(name, Services<PlayViewServices>().Ads().IsReady(Placement::AddMoves),
                                           Placement::AddMoves);
    }

    void OnPopupHidden() override { playOn_.Hidden(); }

    // Declared before playOn_, which is given it on construction; members are built in the order
    // of their declaration.
    Choice choice_;
    PlayOn playOn_;
    Video video_;
    bool warnBeforeClosing_;
    Pack left_;
    Pack right_;
    IAdsButton* adsButton_ = nullptr;
    // Null while the video is the marked choice.
    Pack marked_;
};

}  // namespace

PopupPtr ShowTwoOffersPopup(ICarViews& views, const ContinueOffer& offer, Video video, bool resetWarning) {
    return views.Popups().Manager().Create<BuyContinuesPopup>(offer, video, resetWarning);
}

TemplateBindings TwoOffersTemplates() {
    return {BindingOf<BuyContinuesPopup>()};
}

}  // namespace Vantor
