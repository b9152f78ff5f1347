#pragma once

#include <fmt/format.h>

#include "app/contracts/game/i_game_service.h"
#include "app/contracts/play/i_coins_service.h"
#include "app/contracts/shop/i_ads_service.h"
#include "app/contracts/ui/popups/i_shop_popups.h"
#include "app/views/losing/choice_popup.h"
#include "app/views/losing/continues/continue_offer.h"
#include "app/views/losing/hud_access.h"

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

/// What the offers to play on share: the player's coins, a close button that the back key presses, and the video.
template <class TReferences>
class ContinuePopup : public ChoicePopup<TReferences> {
public:
    void Back() override { this->Click(this->Component().close); }

protected:
    ContinuePopup(ICarViews& views, const PrefabType& prefab, ContinueOffer offer)
        : ChoicePopup<TReferences>(views, prefab, PopupType::CONTINUES), offer_(std::move(offer)) {
        this->Component().coinText->SetText(std::to_string(views.Services().Coins().Coins()));
        this->Component().addButton->GetNode().SetActive(views.Popups().Shop().HasShop());
        // Nothing may be sold for a level that has been restarted or left under the popup.
        views.Services().GameService().OnDestroyGame().Subscribe(this->Life(), [this] {
            this->SetOutcome({});
            this->Close();
        });
    }

    const ContinueOffer& Offer() const { return offer_; }
    int MovesByAd() const { return this->Services().Ads().GetReward(Placement::AddMoves); }

    /// A button that plays on for a video. Null in a game without ads.
    IAdsButton* PlaceVideoButton(Node place, AdsButtonOptions options) {
        options.placement = Placement::AddMoves;
        options.noInternet = [this] { this->Choose([this] { offer_.AskToConnect(); }); };
        IAdsButton* const button = this->PlaceAdsButton(place, std::move(options));
        if (button == nullptr) return nullptr;
        button->OnCompleted().Subscribe(this->Life(), [this] {
            if (this->IsClosing()) return;
            this->Choose({});
            offer_.Continue(MoveSource::Ad, MovesByAd());
        });
        button->OnFailed().Subscribe(this->Life(), [this] { this->EnableButtons(); });
        button->OnSkipped().Subscribe(this->Life(), [this] { this->EnableButtons(); });
        return button;
    }

    void OnPopupHidden() override {
        LowerRibbon(this->Views());
        ChoicePopup<TReferences>::OnPopupHidden();
    }

private:
    ContinueOffer offer_;
};

enum class Video { NotOffered, Offered };

/// One pack with its rewards, and perhaps a video and a rescue pack: the offer of the new losing flow.
PopupPtr ShowOutOfMovesPopup(ICarViews& views, const ContinueOffer& offer, Video video);
/// The older offer: the pack with its rewards beside the plain one, or beside a video. With `resetWarning`, the first
/// attempt to close it only warns.
PopupPtr ShowTwoOffersPopup(ICarViews& views, const ContinueOffer& offer, Video video, bool resetWarning);
/// The plain pack alone, which is free on the first level.
PopupPtr ShowDefaultBuyContinuesPopup(ICarViews& views, const ContinueOffer& offer);

}  // namespace Vantor
