/*
 * Builds the booster popups: one sells a pack for coins, one gives a booster for watching an
 * advert, and one is a plain notice. Buying and a missing connection run through `Choice`: the tap
 * stores what comes next and closes the popup, and the follow-up runs from `OnPopupHidden`, so one
 * popup is hidden before the next is asked for. `LosingPopups` creates them on request, and
 * `BoostTemplates` lists the bindings of all three.
 */
#include <fmt/format.h>

#include "app/assets/sprite_service.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/common/views/notice_popup.h"
#include "app/game/contracts/i_game_free_boost_icon.h"
#include "app/game/contracts/i_game_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/choice.h"
#include "app/play/views/losing/hud_access.h"
#include "app/play/views/losing/losing_popups.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/play/views/losing/more_coins.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_common_popups.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/i_played_level.h"
#include "shared/log.h"

namespace Vantor {

namespace {

// Only checks the coins; `BoostConfirmPopup` makes the purchase as it is built. With too few
// coins, the player is offered more, with two ways on: this same purchase, which checks the coins
// anew, or the popup that sells the booster.
void BuyBoostPack(ICarViews& views, const std::shared_ptr<const BoostPack>& pack) {
    ILosingPopups& popups = views.Popups().Losing();
    if (views.Services<PlayViewServices>().Coins().HasCoins(pack->cost)) {
        popups.ShowBoostConfirm(*pack);
        return;
    }
    AnalyticsOf(views).PurchaseSource().SetBoost(pack->type);
    // The callbacks share ownership of the pack, since the popup that started the purchase may be
    // gone by the time they run.
    OfferMoreCoins(
        views, [&views, pack] { BuyBoostPack(views, pack); }, [&popups, pack] { popups.ShowBuyBoost(pack->type); });
}

struct BuyBoostPopupReferences : CommonPopupReferences {
    Ref<Image> icon;
    Ref<Label> count;
    Ref<Button> buyButton;
    Ref<Label> price;

    void Members(MemberVisitor& member) override {
        // The title, the description and the close button used in `OnPopupShown` come from the
        // base, so its members must be visited too.
        CommonPopupReferences::Members(member);
        member("Picture", icon);
        member("Quantity", count);
        member("BuyButton", buyButton);
        member("Price", price);
    }
};

class BuyBoostPopup final : public Popup<BuyBoostPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/BuyBoostPopup"};

    BuyBoostPopup(ICarViews& views, std::shared_ptr<const BoostPack> pack)
        : Popup(views, kPrefab, PopupType::BOOST), choice_(*this), pack_(std::move(pack)) {
        // Reads the member, as the constructor's argument has been moved into it and is empty by
        // now.
        AnalyticsOf(Views()).BoostPopupEvent("open", pack_->type);
    }

private:
    void OnPopupShown() override {
        const BuyBoostPopupReferences& parts = Component();
        SetLockit(parts.title, pack_->title);
        SetLockit(parts.description, pack_->description);
        parts.icon->SetSprite(ApplicationServices().SpriteFactoryService().GetBoostIcon(pack_->type));
        parts.count->SetText(
            RewardFormatUtils::ToRewardText(*pack_, RewardWordsOf(ApplicationServices().TranslationService())));
        parts.price->SetNumber(pack_->cost);
        // The purchase starts only when this popup is hidden. Taps that come while it closes are
        // ignored, so a double tap leads to one purchase.
        choice_.ChooseOnClick(parts.buyButton, [this] { BuyBoostPack(Views(), pack_); });
        // This way out stores no outcome, so nothing follows once the popup is hidden.
        AddOnClickEvent(parts.close, [this] {
            AnalyticsOf(Views()).BoostPopupEvent("close", pack_->type);
            Close();
        });
    }

    // Without this call a chosen purchase would never start.
    void OnPopupHidden() override { choice_.Hidden(); }

    Choice choice_;
    std::shared_ptr<const BoostPack> pack_;
};

struct ClaimFreeBoostPopupReferences : CommonPopupReferences {
    Node adButton;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("AdButton", adButton);
    }
};

class FreeBoostPopup final : public Popup<ClaimFreeBoostPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/ClaimFreeBoostPopup"};

    explicit FreeBoostPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::NONE), choice_(*this) {
        // Without a connection, this popup gives way to the one about connecting, which is handed
        // a way back here. The callbacks inside capture the popups and not `this`, because the way
        // back may be taken when this popup no longer exists.
        const auto noInternet = [this, &popups = views.Popups()] {
            choice_.Choose(
                [&popups] { popups.Common().ShowConnect([&popups] { popups.Losing().ClaimFreeBoostPopup(); }); });
        };
        adsButton_ = PlaceAdsButton(Views(), *this, Component().adButton,
                                    {Placement::GameBoost, "Ads_GameBoost_WatchVideo", false, noInternet});
        // Has its counterpart in `OnPopupHidden`; the two must stay paired.
        LiftRibbon(views);
    }

private:
    void OnPopupShown() override {
        AddOnClickEvent(Component().close, [this] {
            Close();
            AnalyticsOf(Views()).GameHud().FreeBoostIcon("close");
        });
        // In a game without ads there is no button, and the popup can only be closed.
        if (adsButton_ == nullptr) return;
        // Watching closes the popup without an outcome; the car is shown only on completion.
        adsButton_->OnWatch().Subscribe(Life(), [this] { Close(); });
        adsButton_->OnCompleted().Subscribe(Life(), [this] { ShowGrantedCar(); });
        adsButton_->UpdateState();
    }

    // The ads service has put the booster into the car supply already.
    void ShowGrantedCar() const {
        // There may be no game any more. Then no car is shown, but the icon is hidden all the
        // same.
        if (const auto game = ApplicationServices().GameService().Game()) {
            HudOf(Views()).RibbonPanel().Animator().ShowCar(game->Controller().ColorController().GetCar());
        }
        Views().CarView().GameFreeBoostIcon().Hide();
    }

    void OnPopupHidden() override {
        // The ribbon comes down first, since the outcome that `Hidden` runs may open another
        // popup.
        LowerRibbon(Views());
        choice_.Hidden();
    }

    Choice choice_;
    IAdsButton* adsButton_ = nullptr;
};

class NewBoostBehaviourPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/NewBoostBehaviourPopup"};

    // The empty callback means that nothing follows the notice.
    explicit NewBoostBehaviourPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::NONE), notice_(*this, {}) {}

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

}  // namespace

// Callers must expect null: a type without a pack in the content is logged and opens nothing.
PopupPtr LosingPopups::ShowBuyBoost(BoostType type) {
    if (auto pack = views_.ApplicationServices().SettingsService().GetBoostPack(type)) {
        return views_.Popups().Manager().Create<BuyBoostPopup>(std::move(pack));
    }
    Log::Error(fmt::format("The content has no BoostPack for {}", EnumName(type)));
    return nullptr;
}

PopupPtr LosingPopups::ClaimFreeBoostPopup() {
    return views_.Popups().Manager().Create<FreeBoostPopup>();
}

PopupPtr LosingPopups::ShowNewBoostBehaviourPopup() {
    return views_.Popups().Manager().Create<NewBoostBehaviourPopup>();
}

TemplateBindings BoostTemplates() {
    return {BindingOf<BuyBoostPopup>(), BindingOf<FreeBoostPopup>(), BindingOf<NewBoostBehaviourPopup>()};
}

}  // namespace Vantor
