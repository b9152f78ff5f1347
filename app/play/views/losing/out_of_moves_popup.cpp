/*
 * Offers a continue when the moves run out, and once more before a loss that would cost something.
 * One popup class serves both moments with two prefabs, and its buttons leave their follow-up to a
 * Choice shared with PlayOn. PackPurchase carries the sale of a pack on its own, since that goes
 * on after the popup has closed: the rewards fly first and the coins are taken afterwards, with a
 * detour through the shop when they fall short. Along the way the HUD's booster counts are held
 * back and released in turn, so a step that holds them needs a matching release.
 */
#include "app/game/contracts/game_view_services.h"
#include "app/game/views/level/level_lost_offers.h"
#include "app/game/views/level/loss_character_banner_component.h"
#include "app/game/views/level/popup_component_activator.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/continue_popup.h"
#include "app/play/views/losing/losing_flow_helper.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/play/views/losing/pack_parts.h"
#include "app/shop/contracts/i_promo_service.h"

namespace Vantor {

namespace {

struct OutOfMovesPopupReferences : ContinuePopupReferences {
    PackContentsReferences losingFlowRewards;
    Ref<Button> buyButton;
    PackPriceReferences prices;
    Node adButton;
    Node movesBadge;  ///< on the video button's corner: the moves that a video gives
    Ref<Label> movesByAd;
    Node rescuePack;
    Node dynamicUiPlaceholder;  ///< the loss confirmation's banner of what a loss costs

    void Members(MemberVisitor& member) override {
        ContinuePopupReferences::Members(member);
        member("Rewards", losingFlowRewards);
        member("BuyButton", buyButton);
        member("Prices", prices, "MainWindow/Buttons/BuyButton");
        member("AdButton", adButton);
        member("MovesBadge", movesBadge);
        member("MovesByAd", movesByAd, "MainWindow/Buttons/AdButton/MovesBadge/Count");
        member("RescuePack", rescuePack);
        // Optional because the two prefabs share these references and the banner belongs to the
        // loss confirmation.
        member.Optional("DynamicUiPlaceholder", dynamicUiPlaceholder);
    }
};

/// The offer as the level runs out of moves, or once more as the player declines it and something is at stake.
enum class Moment { OutOfMoves, LossConfirmation };

/// "PE", "WS", "PEWS", or empty.
std::string_view TypeToString(LiveOpEventType type) {
    switch (type) {
        case LiveOpEventType::ProgressEvent: return "PE";
        case LiveOpEventType::WinStreak: return "WS";
        case LiveOpEventType::ProgressEventAndWinStreak: return "PEWS";
        case LiveOpEventType::None: break;
    }
    return "";
}

LiveOpEventType AtStake(ICarViews& views, IGame& game) {
    return LiveOpEventTypeOf(LosingFlowHelper::IsWinStreakAtStake(views.Services<PlayViewServices>()),
                             views.Services<PlayViewServices>().LiveOps().ProgressEvent().CanMakeProgress(game));
}

// Names the window for analytics. With a next paid index of 2 and a video, the first moment gives
// "no_moves_2_ad"; the confirmation without a video, with both events at stake, gives
// "are_you_sure_2_PEWS".
std::string ViewName(ICarViews& views, const ContinueOffer& offer, Video video, Moment moment) {
    const std::string_view ad = video == Video::Offered ? "_ad" : "";
    if (moment == Moment::OutOfMoves) return fmt::format("no_moves_{}{}", offer.NextPaidIndex(), ad);
    return fmt::format("are_you_sure_{}_{}{}", offer.NextPaidIndex(), TypeToString(AtStake(views, offer.Game())), ad);
}

void SetBoosterCountsFollowStock(const ICarViews& views, bool follow) {
    HudOf(views).BoostPanel().SetAutoUpdateBoostCountTexts(follow);
}

/// Flies the rewards to the HUD, which holds its booster counts back until they have landed.
void DisplayRewards(ICarViews& views, std::vector<Reward> rewards, int moves, bool firstToCounter, Callback addMoves) {
    SetBoosterCountsFollowStock(views, false);
    // Releases the counts when the display closes; without this they would stay held back after
    // the popup has gone.
    const auto onClose = [&views] { SetBoosterCountsFollowStock(views, true); };
    views.Popups().Losing().ShowRewardWithMovesDisplayer(
        {{std::move(rewards), onClose, firstToCounter}, moves, std::move(addMoves)});
}

/// Outlives the popup: the coins are taken when the moves reach their counter, or after a visit to the shop.
struct PackPurchase {
    ICarViews& views;
    ContinueOffer offer;
    // Shared, so the pack lasts as long as any copy of the purchase. Null when there is no pack to
    // sell, in which case the buy button is hidden.
    std::shared_ptr<const ExtendedContinuesPack> pack;
    std::string viewName;

    int TaskProgress() const {
        return LosingFlowHelper::GetProgressEventTaskProgress(views.Services<PlayViewServices>(), offer.Game());
    }

    // Takes no coins itself. It starts the flight of the rewards and leaves Buy to the moment the
    // moves arrive, wrapped in the guard of the game's life. A player who can't pay goes to the
    // shop first.
    void Start() const {
        if (!offer.CanBuy(pack.get())) return ShowPayments(true);
        DisplayRewards(views, offer.RewardsOf(*pack), ParametersOf(views).continuesMoves,
                       offer.StartsWithBonusCar(*pack), offer.Game().Life().Guard([*this] { Buy(); }));
    }

    void Buy() const {
        // Read before the purchase, which may change the history: with 0 continues used, the pack
        // is reported as number 1.
        const int packIndex = offer.Game().History().ContinuesUsed() + 1;
        offer.Buy(*pack, [&] { AnalyticsOf(views).ContinuesPackBought(*pack, packIndex, viewName, TaskProgress()); });
    }

    // With `buyContinuePack`, new coins go straight into Buy if they now cover the pack.
    // Otherwise, as after the add button, the offer is shown again and the player decides anew.
    void ShowPayments(bool buyContinuePack) const {
        AnalyticsOf(views).ShowShop(viewName);
        const auto coinsBought = [*this, buyContinuePack] {
            // The `&&` binds before the `?:`, so without the flag CanBuy is not asked and a null
            // pack does no harm here.
            buyContinuePack&& offer.CanBuy(pack.get()) ? Buy() : offer.ShowAgain();
        };
        offer.ShowPayments(coinsBought, CoinShop::LosingFlow);
    }
};

class OutOfMovesPopup final : public Popup<OutOfMovesPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/OutOfMovesPopup"};
    static constexpr PrefabType kConfirmationPrefab{"Losing/LossConfirmationPopup"};

    // The confirmation reports no type of its own to the popups' event bus, and so the first.
    OutOfMovesPopup(ICarViews& views, const ContinueOffer& offer, Video video, Moment moment)
        : Popup(views, moment == Moment::OutOfMoves ? kPrefab : kConfirmationPrefab,
                moment == Moment::OutOfMoves ? PopupType::CONTINUES : PopupType::BOOST),
          choice_(*this),
          playOn_(*this, views, Component(), choice_, offer),
          purchase_{views, offer, offer.ExtendedPack(offer.NextPaidIndex()), ViewName(views, offer, video, moment)},
          video_(video),
          moment_(moment) {
        // The view name was fixed in the initializer list, so the video button, the rescue pack
        // and the reports share it even if the stakes change later.
        if (video == Video::Offered) AddVideo();
        AddRescuePack();
        if (moment == Moment::LossConfirmation) {
            MakeChild<LossCharacterBannerComponent>(Component().dynamicUiPlaceholder, views,
                                                    AtStake(views, offer.Game()), offer.Game());
        }
    }

    void Back() override { Click(Component().close); }

private:
    void AddVideo() {
        IAdsButton* const button = playOn_.PlaceVideoButton(
            Component().adButton, {.lockit = "LossFlow_RV_CTA", .viewName = purchase_.viewName});
        if (button == nullptr) return;
        button->OnChangedState().Subscribe(Life(), [this] { EnableButtons(); });
        const OutOfMovesPopupReferences& parts = Component();
        parts.movesByAd->SetText(AdditionalMovesText(playOn_.MovesByAd()));
        // A badge that promises no extra moves is hidden.
        parts.movesBadge.SetActive(playOn_.MovesByAd() > 0);
    }

    void AddRescuePack() {
        IGame& game = playOn_.Offer().Game();
        const PopupComponentActivator activator(ApplicationServices(), Services<GameViewServices>(), game.Board(),
                                                game.Type());
        // Must come before the next step, which dereferences the promo entity.
        if (!activator.ShouldBeActive(PopupComponent::RescuePack)) return;
        const auto rescue = Services<PlayViewServices>().PromoService().LevelLostPromoManager().PromoEntity()->Offer();
        const auto onBought = [this, rescue](PopupClickAction) {
            choice_.Choose([this, rescue] { ConfirmRescue(*rescue); });
        };
        MakeChild<RescuePackComponent>(Component().rescuePack, Views(), onBought, game, purchase_.viewName);
    }

    void ConfirmRescue(const PromoOffer& rescue) const {
        SetBoosterCountsFollowStock(Views(), false);
        // Captures the offer and a copy of the rewards, not the popup, which has closed by the
        // time the confirmation ends. The moves come from the rescue pack's own parameter, not
        // from `continuesMoves`, and the same number is both shown and granted.
        Views().Popups().Shop().ShowPaymentsConfirm([&views = Views(), offer = playOn_.Offer(),
                                                     rewards = rescue.PackRewards()] {
            const int moves = ParametersOf(views).rescuepackContinuesMoves;
            DisplayRewards(views, rewards, moves, false, [offer, moves] { offer.Continue(MoveSource::Paid, moves); });
        });
    }

    void OnPopupShown() override {
        const OutOfMovesPopupReferences& parts = Component();
        const auto& pack = purchase_.pack;
        // Without a pack the list still shows the moves, with no rewards beside them.
        parts.losingFlowRewards.Show(
            ParametersOf(Views()).continuesMoves, pack ? playOn_.Offer().RewardsOf(*pack) : std::vector<Reward>(),
            ApplicationServices().SpriteFactoryService(), ApplicationServices().TranslationService());
        parts.movesBadge.SetAsLastSibling();  // over the video's button, which came after it
        parts.buyButton->GetNode().SetActive(pack != nullptr);
        // An old cost of 0 means no earlier price, so nothing is passed for it; an old cost of 200
        // would be shown beside the current one.
        if (pack) parts.prices.Show(pack->Cost(), pack->oldCost != 0 ? std::optional(pack->oldCost) : std::nullopt);

        choice_.ChooseOnClick(parts.buyButton, [this] { purchase_.Start(); });
        // Passes false, because a player who opens the shop from here has not asked for the pack.
        choice_.ChooseOnClick(parts.addButton, [this] { purchase_.ShowPayments(false); });
        choice_.ChooseOnClick(parts.close, [this] {
            playOn_.Offer().Decline();
            Report("close");
        });
        Report("open");
        SetBoosterCountsFollowStock(Views(), false);
        if (moment_ == Moment::LossConfirmation && video_ == Video::Offered) PlaySound("banner_game_lost");
    }

    void OnPopupHidden() override {
        // Comes before the hide is passed on, so that a chosen step which holds the counts back
        // again, as ConfirmRescue and DisplayRewards do, isn't undone here.
        SetBoosterCountsFollowStock(Views(), true);
        if (moment_ == Moment::OutOfMoves) return playOn_.Hidden();
        choice_.Hidden();  // the confirmation leaves the ribbon where it is
    }

    void Report(std::string_view name) const {
        // Without a pack the event still goes out, with a cost of 0.
        const int cost = purchase_.pack ? purchase_.pack->Cost() : 0;
        AnalyticsOf(Views()).NoMovesWindowEvent(name, purchase_.viewName, cost, purchase_.TaskProgress());
    }

    Choice choice_;
    PlayOn playOn_;
    PackPurchase purchase_;
    Video video_;
    Moment moment_;
};

}  // namespace

PopupPtr ShowOutOfMovesPopup(ICarViews& views, const ContinueOffer& offer, Video video) {
    return views.Popups().Manager().Create<OutOfMovesPopup>(offer, video, Moment::OutOfMoves);
}

PopupPtr ShowLossConfirmationPopup(ICarViews& views, const ContinueOffer& offer, Video video) {
    return views.Popups().Manager().Create<OutOfMovesPopup>(offer, video, Moment::LossConfirmation);
}

TemplateBindings OutOfMovesTemplates() {
    return {BindingOf<OutOfMovesPopup>(),
            {std::string(OutOfMovesPopup::kConfirmationPrefab.prefab), [](Node go) {
                 // The confirmation's prefab needs a binding of its own. It adds the popup's
                 // references first and then, through them, those of the banner on the
                 // placeholder, which the constructor gives to LossCharacterBannerComponent.
                 go.GetOrAdd<OutOfMovesPopupReferences>()
                     ->dynamicUiPlaceholder.GetOrAdd<LossCharacterBannerComponentReferences>();
             }}};
}

}  // namespace Vantor
