/*
 * Builds the two buttons that sell a promo offer after a lost level. OfferButton holds the shared
 * path: it settles which offer is sold, fills in the price and items, and sends a tap through the
 * virtual Buy and, on success, the virtual Bought. The rescue pack overrides both to add its own
 * reports. Price, items and purchase all read the same offer_, so they agree with each other.
 */
#include "app/shop/views/promo_offer_buttons.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/content/parameters.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/content/model/settings.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/bases/views.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {

namespace {

/// An item slot of an offer's button.
struct OfferItemReferences : References {
    Node go;
    Ref<Image> icon;
    Ref<Label> text;

    void Members(MemberVisitor& member) override {
        // The dot binds the slot's own node, which FillItems switches on or off as a whole.
        member("go", go, ".");
        member("icon", icon, "Icon");
        member("text", text, "Count");
    }
};

/// The parts that the lose popup's promotion and the rescue pack have in common.
struct OfferButtonReferences : ViewReferences {
    Ref<Label> price;
    Ref<Button> bonusRetryButton;
    std::vector<Ref<OfferItemReferences>> items;

    // Only the path of the items differs between templates, so a derived type passes its own path
    // to Bind.
    void Members(MemberVisitor& member) override { Bind(member, "LightBackground/Items"); }

protected:
    /// The two templates keep their items in different places.
    void Bind(MemberVisitor& member, const char* itemsPath) {
        ViewReferences::Members(member);
        member("Price", price, "BonusRetryButton/Price");
        member("BonusRetryButton", bonusRetryButton);
        member("Items", items, itemsPath);
    }
};

// Adds the badge and a second row of boosters to the common parts.
struct RescuePackButtonReferences : OfferButtonReferences {
    Ref<Label> badge;
    Node boosterRowBottom;

    void Members(MemberVisitor& member) override {
        // Calls Bind directly and not the parent's Members, which would look for the items under
        // the other template's path.
        Bind(member, "Boosters/Item*");
        member("Badge", badge, "Badge/Count");
        member("BoosterRowBottom", boosterRowBottom);
    }
};

// Missing settings for the flow count the same as a disabled one, and the older flow then applies.
bool IsNewLosingFlow(const IApplicationServices& services) {
    const auto& flow = services.SettingsService().Content().losingFlow;
    return flow && flow->enable;
}

/// The older losing flow adds its coin bonus to each coin reward. It is added to a copy, once, so that what the
/// button shows, what is reported and what the purchase grants all hold it exactly once.
std::shared_ptr<PromoOffer> OfferToSell(const IApplicationServices& services,
                                        const std::shared_ptr<PromoOffer>& offer) {
    if (IsNewLosingFlow(services)) return offer;
    // The offer is shared, so adding the bonus in place would change it for its other holders and
    // add up with each button made.
    auto copy = std::make_shared<PromoOffer>(*offer);
    const int bonus = services.SettingsService().GetParameters().rescuepackAdditionalCoins;
    // Types and quantities are matched by index, and the loop stops at the shorter list. With a
    // bonus of 50, a coin reward of 100 beside a booster of 1 becomes 150 and 1.
    for (std::size_t i = 0; i < copy->rewardTypes.size() && i < copy->rewardQuantities.size(); ++i) {
        if (copy->rewardTypes[i] == EnumName(RewardType::COIN)) copy->rewardQuantities[i] += bonus;
    }
    return copy;
}

/// Fills the item slots with the rewards, and switches off those left over.
void FillItems(const std::vector<Ref<OfferItemReferences>>& items, const std::vector<Reward>& rewards,
               const SpriteService& sprites, const ITranslationService& texts) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const OfferItemReferences& item = *items[i];
        // With four slots and three rewards, the first three are switched on and the fourth off.
        // With five rewards the last has no slot and is not shown, though it is still part of the
        // offer.
        item.go.SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        item.icon->SetSprite(sprites.GetRewardIcon(rewards[i].Type()));
        item.text->SetText(RewardFormatUtils::ToRewardText(rewards[i], RewardWordsOf(texts)));
    }
}

/// What a button of an offer does: it marks the shop as open on the offer's type while shown, and buys the offer.
template <class TReferences>
class OfferButton : public View<TReferences> {
protected:
    // OfferToSell runs here once, and the rest of the class uses its result and not the offer
    // passed in. The offer must not be null.
    OfferButton(ICarViews& views, std::shared_ptr<PromoOffer> offer, Callback onBought)
        : View<TReferences>(views),
          offer_(OfferToSell(this->ApplicationServices(), offer)),
          onBought_(std::move(onBought)) {}

    IAnalyticsHelper& Analytics() const { return this->ApplicationServices().AnalyticsService().Helper(); }
    void MarkShopActive() const {
        Analytics().PurchaseSource().SetShopActive(true);
        Analytics().PurchaseSource().SetPromo(offer_->type);
    }
    void Fill() {
        const TReferences& parts = this->Component();
        parts.price->SetText(this->template Services<ShopViewServices>().Purchase().GetLocalizedPrice(*offer_));
        FillItems(parts.items, offer_->PackRewards(), this->ApplicationServices().SpriteFactoryService(),
                  this->ApplicationServices().TranslationService());
        // Buy is virtual, so a tap on the rescue pack reaches its override.
        this->AddOnClickEvent(parts.bonusRetryButton, [this] { Buy(); });
    }
    virtual void Buy() {
        // The failure callback is empty: after a failed purchase this class does nothing and the
        // button stays as it was.
        this->template Services<ShopViewServices>().Purchase().Buy(this->Life(), *offer_, [this] { Bought(); }, {});
    }
    virtual void Bought() {
        // The caller may pass no callback.
        if (onBought_) onBought_();
    }
    void OnHidden() override { Analytics().PurchaseSource().SetShopActive(false); }

    std::shared_ptr<PromoOffer> offer_;
    Callback onBought_;
};

/// On the lose popup, under the level-lost promotion's items.
class PromoLevelLoseButton final : public OfferButton<OfferButtonReferences> {
public:
    PromoLevelLoseButton(ICarViews& views, std::shared_ptr<PromoOffer> offer, Callback onBought)
        : OfferButton(views, std::move(offer), std::move(onBought)) {}

private:
    void OnShow() override {
        MarkShopActive();
        Fill();
    }
};

/// In the losing flow: the rescue pack, with the extra moves on its badge, and its own analytics.
class RescuePackButton final : public OfferButton<RescuePackButtonReferences> {
public:
    // The bottom row is shown only above this number: two rewards leave it off, three switch it
    // on.
    static constexpr std::size_t kTopRowItems = 2;

    // The game is kept by reference and must outlive the button.
    RescuePackButton(ICarViews& views, std::shared_ptr<PromoOffer> offer, Callback onBought, IGame& game,
                     std::string viewName)
        : OfferButton(views, std::move(offer), std::move(onBought)), game_(game), viewName_(std::move(viewName)) {}

private:
    void OnEarlyShow() override {
        MarkShopActive();
        const RescuePackButtonReferences& parts = Component();
        // Five extra moves, for example, read as "+5".
        parts.badge->SetText(
            "+" + std::to_string(ApplicationServices().SettingsService().GetParameters().rescuepackContinuesMoves));
        parts.boosterRowBottom.SetActive(offer_->PackRewards().size() > kTopRowItems);
    }
    void OnShow() override { Fill(); }

    // Asked anew for each report, so the value is the one at that moment. Without a running task
    // it is 0.
    int ProgressToLose() const {
        const IProgressEventTask* const task =
            Services<ShopViewServices>().LiveOps().ProgressEvent().TaskManager().Task();
        return task != nullptr ? task->GetLevelProgress(game_) : 0;
    }
    void Buy() override {
        OfferButton::Buy();
        // Reported once the purchase call has returned, whatever its outcome will be.
        Analytics().RescuePackPurchaseAttempt(viewName_, ProgressToLose(), *offer_);
    }
    void Bought() override {
        // The caller's callback runs first and the report still reads members afterwards, so that
        // callback must not destroy this button.
        OfferButton::Bought();
        Analytics().RescuePackPurchaseSuccess(viewName_, ProgressToLose(), offer_->PackRewards(), *offer_);
    }

    IGame& game_;
    std::string viewName_;
};

}  // namespace

std::shared_ptr<IViewElement> MakeLevelLoseButton(ICarViews& views, std::shared_ptr<PromoOffer> offer,
                                                  Callback onBought) {
    return std::make_shared<PromoLevelLoseButton>(views, std::move(offer), std::move(onBought));
}

// The view name is used only in the rescue pack's reports.
std::shared_ptr<IViewElement> MakeRescueButton(ICarViews& views, std::shared_ptr<PromoOffer> offer, Callback onBought,
                                               IGame& game, std::string viewName) {
    return std::make_shared<RescuePackButton>(views, std::move(offer), std::move(onBought), game, std::move(viewName));
}

}  // namespace Vantor
