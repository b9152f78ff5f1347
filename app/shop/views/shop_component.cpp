/*
 * Fills a container with the shop's goods and carries out purchases made from them. SetupSlots
 * stores the caller's handlers, creates the offer boxes, the video slot and the coin pack slots,
 * and registers the offers and packs with the offer watch. A tap on a buy button ends in Buy,
 * which hands over to the caller's handler if there is one and otherwise goes through the purchase
 * service. SetupSlots only adds elements, so ClearElements has to run before the container is
 * filled again. A coin pack's sale decorations are worked out anew whenever its slot is shown.
 */
#include "app/shop/views/shop_component.h"

#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_offer_watch_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/shop/views/shop_boxes.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_common_popups.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {

namespace {

constexpr char kWatchPlace[] = "shop";

}  // namespace

void CoinSlotReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Icon", icon);
    member("Count", count);
    member("BuyButton", buyButton);
    member("Price", price, "BuyButton/Text");
    member("OverlayContainer", overlayContainer);
    member("InfoRibbon", infoRibbon);
    member("InfoRibbonText", infoRibbonText, "InfoRibbon/InfoRibbonText");
    member("CoinsBonusBackground", coinsBonusBackground);
    member("CoinsCrossedImage", coinsCrossedImage);
    member("CoinsAmountText", coinsAmountText, "CoinsBonusBackground/CoinsAmountText");
    member("EndlessLivesBackground", endlessLivesBackground);
    member("EndlessLivesText", endlessLivesText, "EndlessLivesBackground/EndlessLivesText");
    member("GameplayBonusBackground", gameplayBonusBackground);
    member("GameplayBonusImage", gameplayBonusImage, "GameplayBonusBackground/GameplayBonusImage");
    member("GameplayBonusAmountText", gameplayBonusAmountText, "GameplayBonusBackground/GameplayBonusAmountText");
}

void CoinPackSlot::OnShow() {
    const CoinSlotReferences& parts = Component();
    // A pack without an asset name keeps the icon that the slot already has.
    if (!pack_->asset.empty()) parts.icon->SetSprite(ApplicationServices().SpriteFactoryService().Get(pack_->asset));
    parts.count->SetNumber(pack_->quantity);
    parts.price->SetText(Services<ShopViewServices>().Purchase().GetLocalizedPrice(*pack_));
    AddOnClickEvent(parts.buyButton, [this] { onBuy_(*pack_); });
    ShowSaleOverlay();
    ShowSaleElements();
}

void CoinPackSlot::OnHidden() {
    Component().overlayContainer.SetActive(false);
}

// The slot never downloads the art: art that is neither built in nor brought by the start-up's download is left out.
void CoinPackSlot::ShowSaleOverlay() const {
    const Node container = Component().overlayContainer;
    // Old art is removed ahead of the early returns below, so nothing from an earlier show stays
    // behind or piles up.
    for (const Node child : container.Children()) child.Destroy();
    container.SetActive(false);
    const std::string& art = pack_->saleArtAsset;
    if (!Services<ShopViewServices>().StoreService().IsInSaleMode() || art.empty() || art == "NONE") return;
    PrefabService& prefabs = ApplicationServices().PrefabService();
    // A downloaded template wins over a built-in prefab. The container is switched on only once
    // one of the two is known to exist.
    const auto downloaded = Services<ShopViewServices>().AddressableService().TryGetTemplateFromCache(art);
    if (!downloaded && !prefabs.Has(art)) return;
    container.SetActive(true);
    prefabs.GetActive(kPlainPrefab, downloaded.value_or(art), container);
}

void CoinPackSlot::ShowSaleElements() const {
    const CoinSlotReferences& parts = Component();
    // Everything is switched off first, so each case below only turns on its own parts, and
    // outside a sale nothing remains from an earlier show.
    for (const Node part : {parts.gameplayBonusBackground, parts.coinsBonusBackground, parts.endlessLivesBackground,
                            parts.coinsCrossedImage->GetNode(), parts.infoRibbon})
        part.SetActive(false);
    if (!Services<ShopViewServices>().StoreService().IsInSaleMode()) return;

    const std::string& ribbon = pack_->saleRibbonText;
    parts.infoRibbon.SetActive(!ribbon.empty());
    // A leading $ marks a translation key: "$Sale" looks up "Sale", while "Sale" is shown as
    // written.
    parts.infoRibbonText->SetText(ribbon.starts_with('$') ? Translate(std::string_view(ribbon).substr(1)) : ribbon);
    switch (const RewardType bonus = pack_->BonusType()) {
        case RewardType::NONE: return;
        case RewardType::LIVES_NOLIMIT:
            parts.endlessLivesBackground.SetActive(true);
            parts.endlessLivesText->SetText(TimeLeft(pack_->saleBonusAmount));
            return;
        case RewardType::COIN: {
            // The line strikes out the usual amount, one character wider than its text.
            parts.coinsBonusBackground.SetActive(true);
            const Node line = parts.coinsCrossedImage->GetNode();
            line.SetActive(true);
            // A quantity of 1000 has 4 digits and so counts as 5 characters; at font size 50 the
            // line becomes 50 * 0.6 * 5 = 150 wide, and its height is kept. With a bonus of 200,
            // the text below then shows 1200.
            const auto characters = static_cast<float>(std::to_string(pack_->quantity).size() + 1);
            line.SetSizeDelta({parts.count->FontSize() * 0.6F * characters, line.SizeDelta().y});
            parts.coinsAmountText->SetNumber(pack_->quantity + pack_->saleBonusAmount);
            return;
        }
        default:
            parts.gameplayBonusBackground.SetActive(true);
            parts.gameplayBonusImage->SetSprite(ApplicationServices().SpriteFactoryService().GetRewardIcon(bonus));
            parts.gameplayBonusAmountText->SetText(
                QuantityText(ApplicationServices().TranslationService(), pack_->saleBonusAmount));
    }
}

// A coin bonus opens no popup. Sale mode is read at the time of the call, which after a purchase
// may be later than the tap that started it.
void ShowSaleBonusIfAny(ICarViews& views, const ExchangePack& pack) {
    const RewardType bonus = pack.BonusType();
    if (views.Services<ShopViewServices>().StoreService().IsInSaleMode() && bonus != RewardType::NONE &&
        bonus != RewardType::COIN) {
        views.Popups().Shop().ShowShopSaleBonus(pack);
    }
}

ShopComponent::ShopComponent(ICarViews& views, BaseView& host) : views_(views), host_(host) {}

ShopComponent::~ShopComponent() = default;

// The offers first, then the coins for a video, then the coin packs; the shop watch counts them in that order.
void ShopComponent::SetupSlots(Node container, ShopSlotSetup setup) {
    setup_ = std::move(setup);
    IOfferWatchService& watch = views_.Services<ShopViewServices>().OfferWatchService();
    watch.StartWatchOffers(kWatchPlace);
    int order = 1;
    for (const auto& product : views_.ApplicationServices().SettingsService().GetPricelistProducts()) {
        auto box =
            std::make_shared<PaymentsBigBox>(views_, boxes_.empty(), [this](const PromoOffer& offer) { Buy(offer); });
        // A skipped entry uses up neither a number nor the special look, since boxes_ stays empty
        // until a box is kept. If the first entry names no offer and the second does, the second
        // becomes the special box and gets order 1.
        if (!box->Build(product)) continue;
        box->SetParent(container);
        box->Show();
        watch.AddNewOffer(*box->Pack(), order++);
        boxes_.push_back(std::move(box));
    }
    AddAdSlot(container);
    for (const auto& pack : views_.Services<ShopViewServices>().StoreService().GetAvailableCoinPacks()) {
        auto slot = std::make_shared<CoinPackSlot>(views_, pack, [this](const ExchangePack& bought) { Buy(bought); });
        slot->Show();
        slot->Go().SetParent(container);
        watch.AddNewOffer(*pack, order++);
        elements_.push_back(std::move(slot));
    }
    // Done last, because the index counts siblings and the packs have to be in the container by
    // then. The ad slot itself gets no number in the watch.
    if (adSlot_) adSlot_->SetupSlotIndexInContainer();
}

void ShopComponent::AddAdSlot(Node container) {
    if (!views_.Services<ShopViewServices>().Ads().Exists(Placement::PriceList)) return;
    adSlot_ = std::make_shared<PaymentsAdSlot>(views_, Placement::PriceList, container);
    // A slot without a button could not offer a video, so it is dropped before it is subscribed to
    // or shown. Other methods therefore test adSlot_ for null.
    if (adSlot_->AdsButton() == nullptr) {
        adSlot_.reset();
        return;
    }
    // The subscription ends when the host is hidden. A handler from the caller replaces the reward
    // popup instead of running beside it; the one for a missing connection below works the same
    // way.
    adSlot_->OnWatched().Subscribe(host_.UntilHidden(), [this](const std::vector<Reward>& rewards) {
        if (setup_.onAdWatched) return setup_.onAdWatched(rewards);
        views_.Popups().Shop().ShowReward(rewards);
    });
    adSlot_->OnNoInternetClicked().Subscribe(host_.UntilHidden(), [this] {
        if (setup_.onNoInternet) return setup_.onNoInternet();
        views_.Popups().Common().ShowConnect();
    });
    adSlot_->Show();
}

// The members are emptied before Hide is called, so anything that looks at them meanwhile finds no
// half-hidden elements. The exchanged values keep the objects alive until then.
void ShopComponent::ClearElements() {
    for (const auto& box : std::exchange(boxes_, {})) box->Hide();
    if (const auto slot = std::exchange(adSlot_, {})) slot->Hide();
    for (const auto& element : std::exchange(elements_, {})) element->Hide();
}

void ShopComponent::SetButtonsEnabled(bool enabled) {
    const auto set = [enabled](IViewElement& element) { enabled ? element.EnableButtons() : element.DisableButtons(); };
    for (const auto& box : boxes_) set(*box);
    if (adSlot_) set(*adSlot_);
    for (const auto& element : elements_) set(*element);
}

// A tap while the store is out of reach explains why; during a purchase the buttons are off.
template <class Pack>
void ShopComponent::Buy(const Pack& pack) {
    // Decided at compile time, because each handler takes its own type of pack. A handler that is
    // set takes over the whole tap: the checks and the purchase below are not reached.
    if constexpr (std::is_same_v<Pack, ExchangePack>) {
        if (setup_.onCoinPackClick) return setup_.onCoinPackClick(pack);
    } else {
        if (setup_.onPromoOfferClick) return setup_.onPromoOfferClick(pack);
    }
    IPurchaseService& purchases = views_.Services<ShopViewServices>().Purchase();
    if (!purchases.IsActive()) {
        views_.Popups().Common().ShowConnect({});
        return;
    }
    // The buttons go off before the request is made, so even an immediate answer finds them off
    // and its enable has the last word. Both callbacks passed to Buy run enable.
    host_.DisableButtons();
    SetButtonsEnabled(false);
    const auto enable = [this] {
        host_.EnableButtons();
        SetButtonsEnabled(true);
    };
    // The success callback holds a copy of the pack, because the reference may no longer be valid
    // when the store answers.
    purchases.Buy(
        host_.Life(), pack,
        [this, enable, pack] {
            enable();
            Callback afterConfirmation;
            if constexpr (std::is_same_v<Pack, ExchangePack>) {
                // Captures the views and a copy of the pack instead of this, so the bonus does not
                // need the component once the confirmation is done. For a promo offer the callback
                // stays empty.
                afterConfirmation = [&views = views_, pack] { ShowSaleBonusIfAny(views, pack); };
            }
            views_.Popups().Shop().ShowPaymentsConfirm(std::move(afterConfirmation));
        },
        enable);
}

}  // namespace Vantor
