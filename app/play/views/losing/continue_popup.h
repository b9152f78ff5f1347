#pragma once

#include <fmt/format.h>

#include "app/game/contracts/i_game_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/choice.h"
#include "app/play/views/losing/continue_offer.h"
#include "app/play/views/losing/hud_access.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_shop_popups.h"

namespace Vantor {

/// The parts of Losing/Offer.
struct ContinuePopupReferences : CommonPopupReferences {
    Ref<Label> coinText;
    Ref<Button> addButton;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("CoinText", coinText, "Safe/Coins/Count");
        member("AddButton", addButton);
    }
};

inline std::string AdditionalMovesText(int moves) {
    return fmt::format("+{}", moves);
}

/// The part that the offers to play on share: the player's coins, the video, and the offer, which lapses when the
/// level is restarted or left under the popup. The popup's `Back` presses its close button, and its `OnPopupHidden`
/// calls `Hidden`.
class PlayOn {
public:
    template <class TPopup>
    PlayOn(TPopup& popup, ICarViews& views, const ContinuePopupReferences& parts, Choice& choice, ContinueOffer offer)
        : PlayOn(popup, popup, views, parts, choice, std::move(offer)) {}

    const ContinueOffer& Offer() const { return offer_; }
    int MovesByAd() const { return views_.Services<PlayViewServices>().Ads().GetReward(Placement::AddMoves); }

    /// A button that plays on for a video. Null in a game without ads.
    IAdsButton* PlaceVideoButton(Node place, AdsButtonOptions options) {
        options.placement = Placement::AddMoves;
        options.noInternet = [this] { choice_.Choose([this] { offer_.AskToConnect(); }); };
        IAdsButton* const button = PlaceAdsButton(views_, view_, place, std::move(options));
        if (button == nullptr) return nullptr;
        button->OnCompleted().Subscribe(view_.Life(), [this] {
            if (popup_.IsClosing()) return;
            choice_.Choose({});
            offer_.Continue(MoveSource::Ad, MovesByAd());
        });
        button->OnFailed().Subscribe(view_.Life(), [this] { popup_.EnableButtons(); });
        button->OnSkipped().Subscribe(view_.Life(), [this] { popup_.EnableButtons(); });
        return button;
    }

    void Hidden() {
        LowerRibbon(views_);
        choice_.Hidden();
    }

private:
    PlayOn(BaseView& view, IPopup& popup, ICarViews& views, const ContinuePopupReferences& parts, Choice& choice,
           ContinueOffer offer)
        : view_(view), popup_(popup), views_(views), choice_(choice), offer_(std::move(offer)) {
        // Written as the top bar writes them, and kept up as coins are bought from the offer's + button.
        ICoinsService& coins = views.Services<PlayViewServices>().Coins();
        const auto show = [text = parts.coinText](int count) { text->SetNumber(count); };
        coins.OnCoinsChanged().Subscribe(view.Life(), show);
        show(coins.Coins());
        parts.addButton->GetNode().SetActive(views.Popups().Shop().HasShop());
        views.ApplicationServices().GameService().OnDestroyGame().Subscribe(view.Life(), [this] {
            choice_.SetOutcome({});
            popup_.Close();
        });
    }

    BaseView& view_;
    IPopup& popup_;
    ICarViews& views_;
    Choice& choice_;
    ContinueOffer offer_;
};

enum class Video { NotOffered, Offered };

/// One pack with its rewards, and perhaps a video and a rescue pack: the offer of the new losing flow.
PopupPtr ShowOutOfMovesPopup(ICarViews& views, const ContinueOffer& offer, Video video);
/// The same offer once more, as the player declines it while something is at stake, with a banner of what a loss
/// costs. Its offer comes back to it.
PopupPtr ShowLossConfirmationPopup(ICarViews& views, const ContinueOffer& offer, Video video);
/// Chooses the confirmation's video as the out-of-moves offer chooses its own.
PopupPtr ChooseLossConfirmation(ICarViews& views, IGame& game, ContinueCallback onContinue, Callback onClose);
/// The older offer: the pack with its rewards beside the plain one, or beside a video. With `resetWarning`, the first
/// attempt to close it only warns.
PopupPtr ShowTwoOffersPopup(ICarViews& views, const ContinueOffer& offer, Video video, bool resetWarning);
/// The plain pack alone, which is free on the first level.
PopupPtr ShowDefaultBuyContinuesPopup(ICarViews& views, const ContinueOffer& offer);

}  // namespace Vantor
