/*
 * Builds two elements of the shop: a box that sells an offer, and a slot that gives coins for a
 * video. A box gets its product from Build and may be shown only if that returned true;
 * OnEarlyShow then lays out the rewards, OnShow fills in texts and the buy button, and OnHidden
 * drops the reward slots. The ad slot wires up its button in the constructor. While it is shown,
 * the button's state changes lead to UpdateTimer, which starts or stops the countdown that
 * RefreshCountdown writes.
 */
#include "app/shop/views/shop_boxes.h"

#include <fmt/format.h>

#include "app/content/model/settings.h"
#include "app/foundation/rx_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shared/log.h"

namespace Vantor {

namespace {

constexpr float kCountdownPeriod = 0.5F;

}  // namespace

void MappedContainers::Members(MemberVisitor& member) {
    member("Containers", containers, "Place*");
}

void PaymentsBigBoxRefs::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("ribbonTxt", ribbonTxt, "Ribbon/Text");
    member("badgeTxt", badgeTxt, "Badge/Text");
    member("buyBtnTxt", buyBtnTxt, "BuyButton/Text");
    member("buyButton", buyButton, "BuyButton");
    member("headerSlot", headerSlot, "HeaderSlot");
    // The order of the nodes found matters: position 0 is the layout for one reward, position 2
    // the one for three.
    member("SlotsMappedToContainers", slotsMappedToContainers, "Mapped*");
}

PaymentsBigBox::PaymentsBigBox(ICarViews& views, bool first, std::function<void(const PromoOffer&)> onBuyClick)
    : View(views), first_(first), onBuyClick_(std::move(onBuyClick)) {}

// The product must not be null. On false pack_ is null, and the box must not be shown, because
// OnEarlyShow and OnShow dereference it.
bool PaymentsBigBox::Build(std::shared_ptr<PricelistProduct> product) {
    product_ = std::move(product);
    pack_ = FindById(ApplicationServices().SettingsService().Content().promoOffer, product_->promoOfferId);
    if (!pack_) {
        Log::Warning(fmt::format("The shop's price-list entry {} names no offer ({}); it is left out", product_->id,
                                 product_->promoOfferId));
    }
    return pack_ != nullptr;
}

// The coins go on top; the other rewards into the places that the box lays out for their number.
void PaymentsBigBox::OnEarlyShow() {
    const PaymentsBigBoxRefs& parts = Component();
    const std::vector<Reward> rewards = pack_->PackRewards();
    std::vector<Reward> others;
    for (const Reward& reward : rewards) {
        if (reward.Type() != RewardType::COIN) others.push_back(reward);
    }
    const auto coin =
        std::find_if(rewards.begin(), rewards.end(), [](const Reward& r) { return r.Type() == RewardType::COIN; });
    const auto add = [this](const PrefabType& kind, const Reward& reward, Node parent) {
        auto slot = std::make_shared<PromotionSlot>(Views(), kind, reward, parent);
        slot->Show();
        slots_.push_back(std::move(slot));
    };
    if (coin != rewards.end()) add(kHeaderSlot, *coin, parts.headerSlot);
    if (others.empty()) return;
    const auto& mapped = parts.slotsMappedToContainers;
    // Three other rewards need mapped[2] to exist and to hold at least three places. The check
    // comes before any place is touched, so the indexing below stays in range; when it fails, the
    // box still has its coins on top.
    if (others.size() > mapped.size() || mapped[others.size() - 1]->containers.size() < others.size()) {
        Log::Warning(fmt::format("The shop's box of offer {} has no places for {} rewards", pack_->id, others.size()));
        return;
    }
    // Leaves active just the places of the layout for this number of rewards.
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        for (const Node place : mapped[i]->containers) place.SetActive(i == others.size() - 1);
    }
    for (std::size_t i = 0; i < others.size(); ++i)
        add(kSmallSlot, others[i], mapped[others.size() - 1]->containers[i]);
}

void PaymentsBigBox::OnShow() {
    const PaymentsBigBoxRefs& parts = Component();
    AddOnClickEvent(parts.buyButton, [this] { onBuyClick_(*pack_); });
    SetLockit(parts.ribbonTxt, product_->titleText);
    SetLockit(parts.badgeTxt, product_->discountText);
    parts.buyBtnTxt->SetText(Services<ShopViewServices>().Purchase().GetLocalizedPrice(*pack_));
}

void PaymentsBigBox::OnHidden() {
    // The list is emptied here because OnEarlyShow makes new slots each time the box is shown.
    for (const auto& slot : std::exchange(slots_, {})) slot->Hide();
}

void SecPaymentsAdSlotRefs::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("AmountTxt", amountTxt, "Amount");
    member("Icon", icon);
    member("TimerLabel", timerLabel);
    member("TimerText", timerText);
    member("AdsButton", adsButton);
}

PaymentsAdSlot::PaymentsAdSlot(ICarViews& views, Placement placement, Node parent)
    : View(views), placement_(placement), parent_(parent), reward_{Reward::Of(RewardType::COIN, 0)} {
    auto* const widgets = views.Find<IAdsWidgets>();
    // Without the ads widgets the slot has no button. AdsButton() then returns null, and
    // ShopComponent drops the slot.
    if (widgets == nullptr) return;
    button_ = widgets->MakeAdsButton(
        {.placement = placement, .lockit = "Ads_Shop_WatchVideo", .hideIfNotAvailable = false, .noInternet = [this] {
             onNoInternetClicked_.Invoke();
         }});
    // The node is passed as a function, to be looked up later: the template's parts are not there
    // yet while the constructor runs.
    AddChild(button_, [this] { return Component().adsButton; });
    button_->OnCompleted().Subscribe(Life(), [this] {
        // The vector holds a single coin reward made with quantity 0; the amount is filled in just
        // before the event goes out.
        reward_.front().quantity = Services<ShopViewServices>().Ads().GetReward(placement_);
        onWatched_.Invoke(reward_);
    });
    // However a video ends, the button waits for its host: the slot, which stays in the shop, takes it back at once,
    // so that it offers the next video.
    const auto takeBack = [this] {
        button_->CancelFetching();
        button_->UpdateState();
    };
    button_->OnCompleted().Subscribe(Life(), takeBack);
    button_->OnSkipped().Subscribe(Life(), takeBack);
    button_->OnFailed().Subscribe(Life(), takeBack);
    button_->OnChangedState().Subscribe(Life(), [this] {
        // The state may change while the slot is not shown and has no parts to update. OnShow
        // calls UpdateTimer itself, so it catches up then.
        if (IsShown()) UpdateTimer();
    });
}

void PaymentsAdSlot::SetupSlotIndexInContainer() {
    if (Go().SiblingIndex() != kAdSlotSiblingIndex) Go().SetSiblingIndex(kAdSlotSiblingIndex);
}

void PaymentsAdSlot::OnShow() {
    const SecPaymentsAdSlotRefs& parts = Component();
    parts.amountTxt->SetNumber(Services<ShopViewServices>().Ads().GetReward(placement_));
    SetLockit(parts.timerLabel, "Ads_Shop_NextReward");
    UpdateTimer();
}

void PaymentsAdSlot::UpdateTimer() {
    const SecPaymentsAdSlotRefs& parts = Component();
    const bool noAd = button_ && button_->IsNoAd();
    parts.timerLabel->GetNode().SetActive(noAd);
    parts.timerText->GetNode().SetActive(noAd);
    if (!noAd) {
        countdown_.End();
        counting_ = false;
        return;
    }
    // Writes the text at once, so that it does not wait a whole period for the first tick.
    RefreshCountdown();
    // Further state changes during a countdown refresh the text but start no second interval.
    if (counting_) return;
    counting_ = true;
    countdown_.Renew();
    ApplicationServices().Rx().Interval(countdown_, [this](std::int64_t) { RefreshCountdown(); }, kCountdownPeriod);
}

void PaymentsAdSlot::RefreshCountdown() {
    const std::int64_t left = Services<ShopViewServices>().Ads().TimeToRefill(placement_);
    Component().timerText->SetText(TimeLeft(left));
    // While at least 1 is left, only the text changes. Below that the countdown ends and the
    // button is asked to update its state, since a video may be available again.
    if (left >= 1) return;
    countdown_.End();
    counting_ = false;
    if (button_) button_->UpdateState();
}

TemplateBindings ShopBoxTemplates() {
    return {
        BindingOf<PaymentsBigBoxRefs>(PaymentsBigBox::kSpecial.prefab),
        BindingOf<PaymentsBigBoxRefs>(PaymentsBigBox::kDefault.prefab),
        BindingOf<PromotionSlotRefs>(PaymentsBigBox::kHeaderSlot.prefab),
        BindingOf<PromotionSlotRefs>(PaymentsBigBox::kSmallSlot.prefab),
        BindingOf<SecPaymentsAdSlotRefs>(PaymentsAdSlot::kPrefab.prefab),
    };
}

}  // namespace Vantor
