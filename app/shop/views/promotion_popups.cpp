#include "app/shop/views/promotion_popups.h"

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/common/model/popup_type.h"
#include "app/common/views/map_icon.h"
#include "app/common/views/reward_slots.h"
#include "app/foundation/time_service.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/shop/contracts/i_offer_watch_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/shop/contracts/i_shop_widgets.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/shop/views/promo_offer_buttons.h"
#include "app/shop/views/shop_popups.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shared/log.h"

namespace Vantor {

namespace {

constexpr std::string_view kWatchPlace = "promo";

/// How a promotion popup was closed, which decides what follows it.
enum class PromotionPopupState { Buy, Close, SynchroFail, NoInternet };

std::string Lower(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

bool IsTimed(const PromoEntity& entity) {
    return entity.calendar && !entity.calendar->IsInfinite();
}

void SetIfThere(const Ref<Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

void PromotionSlotRefs::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("priceTxt", priceTxt, "Price");
    member("icon", icon, "Icon");
}

void PromotionSlot::OnShow() {
    const PromotionSlotRefs& parts = Component();
    const bool plus = kind_.prefab == PromotionSlotKind::kPack.prefab;
    parts.priceTxt->SetText(
        plus ? "+" + std::to_string(reward_.quantity)
             : RewardFormatUtils::ToRewardText(reward_, RewardWordsOf(ApplicationServices().TranslationService())));
    parts.icon->SetSprite(ApplicationServices().SpriteFactoryService().GetRewardIcon(reward_.Type()));
}

namespace {

/// Slots made for rewards, shown under their parents, and given back when the popup hides.
class SlotList {
public:
    explicit SlotList(ICarViews& views) : views_(views) {}

    void Add(const PrefabType& kind, const Reward& reward, Node parent) {
        auto slot = std::make_shared<PromotionSlot>(views_, kind, reward, parent);
        slot->Show();
        slots_.push_back(std::move(slot));
    }
    void Clear() {
        for (const auto& slot : std::exchange(slots_, {})) slot->Hide();
    }

private:
    ICarViews& views_;
    std::vector<std::shared_ptr<PromotionSlot>> slots_;
};

/// What every promotion popup does: reports its opening, watches its offers, follows the countdown, buys through the
/// purchase service, and acts on how it was closed once it has gone.
class PromotionCourse {
public:
    struct Options {
        bool checksActive = true;  ///< a store that cannot be reached closes it, and the connect popup follows
        bool savesBeforeBuying = false;
        bool closeOnEveryHide = false;  ///< reports "close" however it was closed, not only on Back
    };

    PromotionCourse(ICarViews& views, IPopup& popup, BaseView& view, Options options)
        : views_(views), popup_(popup), view_(view), options_(options) {}

    /// Whatever hid the popup before, a new show starts as closed: only Buy and Back say otherwise.
    void Build(std::shared_ptr<PromoEntity> entity, PromoSource source,
               std::vector<std::shared_ptr<PromoOffer>> offers) {
        entity_ = std::move(entity);
        source_ = source;
        offers_ = std::move(offers);
        state_ = PromotionPopupState::Close;
        Report("open");
    }

    /// Wires the close button to Back and, if there is one, the buy button to buying the offer.
    void Shown(const Ref<Button>& close, const Ref<Button>& buy = {}) {
        IPurchaseSourceHelper& source = Analytics().PurchaseSource();
        source.SetShopActive(true);
        source.SetPromo(Offer().type);
        IOfferWatchService& watch = views_.Services<ShopViewServices>().OfferWatchService();
        watch.StartWatchOffers(std::string(kWatchPlace));
        for (std::size_t i = 0; i < offers_.size(); ++i) watch.AddNewOffer(*offers_[i], static_cast<int>(i) + 1);
        view_.AddOnClickEvent(close, [this] { popup_.Back(); });
        if (buy) view_.AddOnClickEvent(buy, [this] { Buy(Offer()); });
    }

    /// Writes the time left into the label, at once and then at each tick of the manager, until the popup hides. The
    /// time is this popup's offer's: the manager may have moved on to another offer meanwhile.
    void FollowCountdown(IPromoManager& manager, LifetimeRef lifetime, const Ref<Label>& label) {
        if (!label || !IsTimed(*entity_)) return;
        const auto write = [this, label] {
            const PromoCalendar& calendar = *entity_->calendar;
            label->SetText(TimeLeft(views_.ApplicationServices().TranslationService(),
                                    calendar.chosenStartTime + calendar.duration - Now()));
        };
        manager.OnPromoTimeChanged().Subscribe(lifetime, [write](std::int64_t) { write(); });
        write();
    }

    void Buy(const PromoOffer& offer) {
        popup_.DisableButtons();
        if (options_.savesBeforeBuying) views_.ApplicationServices().GameStateService().Save();
        IPurchaseService& purchases = views_.Services<ShopViewServices>().Purchase();
        if (options_.checksActive && !purchases.IsActive()) {
            CloseAs(PromotionPopupState::NoInternet);
            return;
        }
        IPurchaseSourceHelper& source = Analytics().PurchaseSource();
        source.SetShopActive(true);
        source.SetPromo(offer.type);
        purchases.Buy(
            view_.Life(), offer, [this] { CloseAs(PromotionPopupState::Buy); }, [this] { popup_.EnableButtons(); });
    }

    void Back() {
        if (!options_.closeOnEveryHide) Report("close");
        CloseAs(PromotionPopupState::Close);
    }

    /// `after` follows a purchase's confirmation or a close; `reopen` shows the popup again after the connect popup,
    /// by default as a new show of the map's current promotion from the same place.
    void Hidden(const Callback& after = {}, Callback reopen = {}) {
        if (options_.closeOnEveryHide) Report("close");
        if (!reopen) reopen = [views = &views_, source = source_] { ShowPromotionPopup(*views, source); };
        switch (state_) {
            case PromotionPopupState::NoInternet: views_.Popups().Common().ShowConnect(std::move(reopen)); break;
            case PromotionPopupState::Buy: views_.Popups().Shop().ShowPaymentsConfirm(after); break;
            case PromotionPopupState::Close:
            case PromotionPopupState::SynchroFail:
                if (after) after();
                break;
        }
        Analytics().PurchaseSource().SetShopActive(false);
    }

    const PromoEntity& Entity() const { return *entity_; }
    const std::shared_ptr<PromoEntity>& SharedEntity() const { return entity_; }
    const PromoOffer& Offer() const { return *entity_->Offer(); }

private:
    IAnalyticsHelper& Analytics() const { return views_.ApplicationServices().AnalyticsService().Helper(); }
    std::int64_t Now() const;

    void Report(std::string_view name) const {
        const std::string source = Lower(EnumName(source_));
        for (const auto& offer : offers_) Analytics().SpecialOffer(name, source, *offer);
    }
    void CloseAs(PromotionPopupState state) {
        state_ = state;
        popup_.Close();
    }

    ICarViews& views_;
    IPopup& popup_;
    BaseView& view_;
    Options options_;
    std::shared_ptr<PromoEntity> entity_;
    PromoSource source_ = PromoSource::Icon;
    std::vector<std::shared_ptr<PromoOffer>> offers_;
    PromotionPopupState state_ = PromotionPopupState::Close;
};

std::int64_t PromotionCourse::Now() const {
    return views_.ApplicationServices().TimeService().Time();
}

std::shared_ptr<PromoEntity> CurrentPromotion(const ICarViews& views) {
    return views.Services<ShopViewServices>().PromoService().GlobalPromoManager().PromoEntity();
}

/// The rewards to show, or none with a line in the log for an offer that has none: a popup without them would sell
/// nothing that the player could see.
std::vector<Reward> RewardsToShow(const PromoOffer& offer) {
    std::vector<Reward> rewards = offer.PackRewards();
    if (rewards.empty()) Log::Warning(fmt::format("The promotion offer {} has no rewards to show", offer.id));
    return rewards;
}

// --- The popups whose slots are made for the rewards

/// The parts of the two exchange-pack templates.
struct PromotionPopupReferences : CommonPopupReferences {
    Node container;
    Ref<Label> time;
    Ref<Label> discountAmount;
    Ref<Label> discountText;
    Ref<Label> buyNowButtonText;
    Ref<Button> buyNowButton;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Container", container);
        member("Time", time);
        member("DiscountAmount", discountAmount);
        member("DiscountText", discountText);
        member("BuyNowButtonText", buyNowButtonText, "BuyNowButton/Text");
        member("BuyNowButton", buyNowButton);
    }
};

/// An offer's rewards in a row or in a column, each in a slot of its own.
class PromotionPackPopup final : public Popup<PromotionPopupReferences> {
public:
    /// The back key closes it as its close button does, once it takes taps.
    void Back() override {
        if (InteractionEnabled()) course_.Back();
    }
    static constexpr PrefabType kHorizontal{"Promo/PromotionExchangePack", true};
    static constexpr PrefabType kVertical{"Promo/PromotionExchangePackVertical", true};

    PromotionPackPopup(ICarViews& views, bool horizontal, std::shared_ptr<PromoEntity> entity, PromoSource source)
        : Popup(views, horizontal ? kHorizontal : kVertical, PopupType::PROMO),
          slotKind_(horizontal ? PromotionSlotKind::kHorizontal : PromotionSlotKind::kVertical),
          slots_(views),
          course_(views, *this, *this, {.closeOnEveryHide = true}) {
        course_.Build(entity, source, {entity->Offer()});
        // It follows the countdown from the start, before it appears.
        course_.FollowCountdown(Services<ShopViewServices>().PromoService().GlobalPromoManager(), Life(),
                                Component().time);
    }

private:
    void OnPopupShown() override {
        const PromotionPopupReferences& parts = Component();
        const PromoOffer& offer = course_.Offer();
        course_.Shown(parts.close, parts.buyNowButton);
        SetLockit(parts.title, offer.popupTitleText);
        SetLockit(parts.description, "PromotionPopup_CountdownText");
        SetLockit(parts.discountText, "PromotionPopup_RabatText");
        parts.discountAmount->SetText(
            DiscountText(ApplicationServices().TranslationService(), offer.discountText, DiscountSign::Dropped));
        parts.buyNowButtonText->SetText(Services<ShopViewServices>().Purchase().GetLocalizedPrice(offer));
        const bool timed = IsTimed(course_.Entity());
        parts.time->GetNode().SetActive(timed);
        parts.description->GetNode().SetActive(timed);
        for (const Reward& reward : course_.Offer().PackRewards()) slots_.Add(slotKind_, reward, parts.container);
        ForceUpdateLayout();
    }
    void OnPopupHidden() override {
        slots_.Clear();
        course_.Hidden();
    }

    PrefabType slotKind_;
    SlotList slots_;
    PromotionCourse course_;
};

/// The parts of PromotionPack.
struct PromotionCoinPopupReferences : PopupReferences {
    Ref<Label> title;
    Ref<Label> coinPack;
    Ref<Label> discount;
    Ref<Label> price;
    Ref<Label> timeLeft;
    Ref<Label> buyNowButtonText;
    Ref<Button> close;
    Ref<Button> buyNowButton;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Title", title);
        member("CoinPack", coinPack);
        member("Discount", discount);
        member("Price", price, "BuyNowButton/Price");
        member("TimeLeft", timeLeft);
        member("BuyNowButtonText", buyNowButtonText, "BuyNowButton/Text");
        member("Close", close);
        member("BuyNowButton", buyNowButton);
    }
};

/// Coins at a discount. It asks the store even when the store seems out of reach, and lets the store say no.
class PromotionCoinPopup final : public Popup<PromotionCoinPopupReferences> {
public:
    /// The back key closes it as its close button does, once it takes taps.
    void Back() override {
        if (InteractionEnabled()) course_.Back();
    }
    static constexpr PrefabType kPrefab{"Promo/PromotionPack", true};

    PromotionCoinPopup(ICarViews& views, std::shared_ptr<PromoEntity> entity, PromoSource source)
        : Popup(views, kPrefab, PopupType::PROMO),
          course_(views, *this, *this, {.checksActive = false, .closeOnEveryHide = true}) {
        course_.Build(entity, source, {entity->Offer()});
        course_.FollowCountdown(Services<ShopViewServices>().PromoService().GlobalPromoManager(), Life(),
                                Component().timeLeft);
    }

private:
    void OnPopupShown() override {
        const PromotionCoinPopupReferences& parts = Component();
        const PromoOffer& offer = course_.Offer();
        course_.Shown(parts.close, parts.buyNowButton);
        const std::vector<Reward> rewards = offer.PackRewards();
        const ITranslationService& texts = ApplicationServices().TranslationService();
        const int coins = rewards.at(0).quantity;
        parts.coinPack->SetText(
            texts.TranslateCount("CoinPromoPopup_Count", coins, {{"val", NumberText(texts, coins)}}));
        parts.discount->SetText(Translate("CoinPromoPopup_Rabat",
                                          {{"val", DiscountText(texts, offer.discountText, DiscountSign::Dropped)}}));
        SetLockit(parts.title, offer.popupTitleText);
        parts.price->SetText(Services<ShopViewServices>().Purchase().GetLocalizedPrice(offer));
        SetLockit(parts.buyNowButtonText, "CoinPromoPopup_Btn");
        parts.timeLeft->GetNode().SetActive(IsTimed(course_.Entity()));
    }
    void OnPopupHidden() override { course_.Hidden(); }

    PromotionCourse course_;
};

/// The parts of RainbowPromotionPack.
struct RainbowPromotionPopupReferences : PopupReferences {
    Node topContainer;
    Node bottomContainer;
    Ref<Label> description;
    Ref<Label> priceText;
    Ref<Label> buyButtonText;
    Ref<Label> priceValue;
    Ref<Button> close;
    Ref<Button> buyButton;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("TopContainer", topContainer);
        member("BottomContainer", bottomContainer);
        member("Description", description);
        member("PriceText", priceText);
        member("BuyButtonText", buyButtonText, "BuyButton/Text");
        member("PriceValue", priceValue);
        member("Close", close);
        member("BuyButton", buyButton);
    }
};

/// Its first two rewards shine on top, the rest stand below. It has no time.
class RainbowPromotionPopup final : public Popup<RainbowPromotionPopupReferences> {
public:
    /// The back key closes it as its close button does, once it takes taps.
    void Back() override {
        if (InteractionEnabled()) course_.Back();
    }
    static constexpr PrefabType kPrefab{"Promo/RainbowPromotionPack", true};
    static constexpr std::size_t kTopRewards = 2;

    RainbowPromotionPopup(ICarViews& views, std::shared_ptr<PromoEntity> entity, PromoSource source)
        : Popup(views, kPrefab, PopupType::PROMO), slots_(views), course_(views, *this, *this, {}) {
        course_.Build(entity, source, {entity->Offer()});
    }

private:
    // The slots are there before its children show.
    void OnEarlyShow() override {
        const RainbowPromotionPopupReferences& parts = Component();
        const std::vector<Reward> rewards = course_.Offer().PackRewards();
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const bool top = i < kTopRewards;
            slots_.Add(top ? PromotionSlotKind::kRays : PromotionSlotKind::kDefault, rewards[i],
                       top ? parts.topContainer : parts.bottomContainer);
        }
    }
    void OnPopupShown() override {
        const RainbowPromotionPopupReferences& parts = Component();
        const PromoOffer& offer = course_.Offer();
        course_.Shown(parts.close, parts.buyButton);
        SetLockit(parts.description, offer.popupDescriptionText);
        SetLockit(parts.priceText, "RainbowPromotionPopup_Price");
        SetLockit(parts.buyButtonText, "RainbowPromotionPopup_Btn");
        parts.priceValue->SetText(Services<ShopViewServices>().Purchase().GetLocalizedPrice(offer));
        ForceUpdateLayout();
    }
    void OnPopupHidden() override {
        slots_.Clear();
        course_.Hidden();
    }

    SlotList slots_;
    PromotionCourse course_;
};

// --- The popups whose templates hold their slots in rows

/// A row of reward slots of a template.
struct RewardRow : References {
    Node row;
    std::vector<Ref<GenericPromotionSlotReference>> slots;

    void Members(MemberVisitor& member) override {
        member("Row", row, ".");
        member("Slots", slots, "Slot*");
    }
};

/// Fills the rows' slots with the rewards in order, `perRow` to a row (a row's size when absent), and switches off
/// whatever has no reward. A template with fewer slots than the offer asks for shows what fits, and says so.
void FillRows(const std::vector<Ref<RewardRow>>& rows, const std::vector<Reward>& rewards,
              const std::vector<int>* perRow, const SpriteService& sprites, const ITranslationService& texts,
              int offerId) {
    std::size_t next = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RewardRow& row = *rows[r];
        for (const auto& slot : row.slots) slot->GetNode().SetActive(false);
        std::size_t wanted = row.slots.size();
        if (perRow != nullptr) wanted = r < perRow->size() ? static_cast<std::size_t>(std::max((*perRow)[r], 0)) : 0;
        std::size_t filled = 0;
        for (; filled < wanted && filled < row.slots.size() && next < rewards.size(); ++filled, ++next) {
            row.slots[filled]->SetupSlot(rewards[next], sprites, texts);
        }
        row.row.SetActive(filled > 0);
    }
    if (next < rewards.size()) {
        Log::Warning(fmt::format("The promotion offer {} has {} rewards, and its popup shows {}", offerId,
                                 rewards.size(), next));
    }
}

/// The parts of the generic templates: the default one, the offers' own skins and the remove-ads offer's. Unlike the
/// common popup's, their title and description may be absent.
struct GenericPromotionPopupReferences : PopupReferences {
    Ref<Label> title;
    Ref<Label> description;
    Ref<Button> close;
    Ref<Label> time;
    Node timePill;  // the time's pill and clock, hidden with it
    Ref<Label> description2;
    Ref<Label> priceValue;
    Ref<Label> discountText;
    Ref<Button> buyButton;
    std::vector<Ref<RewardRow>> rows;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member.Optional("Title", title);
        member.Optional("Description", description);
        member("Close", close);
        member.Optional("Time", time, "Time/Count");
        member.Optional("TimePill", timePill, "Time");
        member.Optional("Description2", description2);
        member("PriceValue", priceValue, "BuyButton/Text");
        member.Optional("DiscountText", discountText);
        member("BuyButton", buyButton);
        member("Rows", rows, "Rewards");
    }
};

/// An offer in the look that it names, or in the default one while that look is not at hand. The remove-ads offer
/// has a template of its own and takes its texts and its countdown from the remove-ads place.
class GenericPromotionPopup final : public Popup<GenericPromotionPopupReferences> {
public:
    /// The back key closes it as its close button does, once it takes taps.
    void Back() override {
        if (InteractionEnabled()) course_.Back();
    }
    static constexpr PrefabType kPrefab{.poolable = true, .dynamic = DefaultGraphicType::Promo};
    static constexpr std::string_view kRemoveAds = "Promo/PromotionPopup_RemoveAds";

    GenericPromotionPopup(ICarViews& views, std::shared_ptr<PromoEntity> entity, PromoSource source, Callback onClose)
        : Popup(views, kPrefab, PopupType::PROMO, SkinOf(*entity, source)),
          removeAds_(source == PromoSource::RemoveAds),
          defaultGraphic_(!removeAds_ && !ApplicationServices().PrefabService().Has(entity->Offer()->popupSkin)),
          onClose_(std::move(onClose)),
          course_(views, *this, *this, {.savesBeforeBuying = true}) {
        course_.Build(entity, source, {entity->Offer()});
    }

private:
    static std::string_view SkinOf(const PromoEntity& entity, PromoSource source) {
        return source == PromoSource::RemoveAds ? kRemoveAds : std::string_view(entity.Offer()->popupSkin);
    }
    IPromoManager& Manager() const {
        IPromoService& promotions = Services<ShopViewServices>().PromoService();
        return removeAds_ ? promotions.RemoveAdsPromoManager() : promotions.GlobalPromoManager();
    }

    void OnPopupShown() override {
        const GenericPromotionPopupReferences& parts = Component();
        const PromoOffer& offer = course_.Offer();
        course_.Shown(parts.close, parts.buyButton);
        course_.FollowCountdown(Manager(), UntilHidden(), parts.time);
        if (parts.timePill) parts.timePill.SetActive(IsTimed(course_.Entity()));
        if (defaultGraphic_) {
            if (parts.description) SetLockit(parts.description, "PromotionPopup_Default_Desc");
            if (parts.title) SetLockit(parts.title, "PromotionPopup_Default_Title");
            if (parts.discountText) SetLockit(parts.discountText, "PromotionPopup_Default_Percentage");
        } else {
            if (parts.description) SetLockit(parts.description, offer.popupDescriptionText);
            if (parts.title) SetLockit(parts.title, offer.popupTitleText);
            SetIfThere(parts.discountText, DiscountText(ApplicationServices().TranslationService(), offer.discountText,
                                                        DiscountSign::AsWritten));
        }
        SetIfThere(parts.description2, "");
        parts.priceValue->SetText(Services<ShopViewServices>().Purchase().GetLocalizedPrice(offer));
        if (removeAds_ && parts.description2) SetLockit(parts.description2, "RemoveOfferDescription");
        FillRows(parts.rows, offer.PackRewards(), &offer.arrangement, ApplicationServices().SpriteFactoryService(),
                 ApplicationServices().TranslationService(), offer.id);
        ForceUpdateLayout();
    }
    void OnPopupHidden() override {
        Callback reopen;
        if (removeAds_) {
            reopen = [views = &Views(), entity = course_.SharedEntity(), onClose = onClose_] {
                ShowRemoveAdsPromotionPopup(*views, entity, onClose);
            };
        }
        course_.Hidden(onClose_, std::move(reopen));
    }

    bool removeAds_;
    bool defaultGraphic_;
    Callback onClose_;
    PromotionCourse course_;
};

/// The parts of one offer of the double template.
struct GenericPromotionOfferReferences : References {
    Node offer;
    Ref<Label> priceValue;
    Ref<Button> buyButton;
    Ref<Label> discountText;
    std::vector<Ref<RewardRow>> rows;

    void Members(MemberVisitor& member) override {
        member("Offer", offer, ".");
        member("PriceValue", priceValue, "BuyButton/Text");
        member("BuyButton", buyButton);
        member.Optional("DiscountText", discountText);
        member("Rows", rows, "Rewards");
    }
};

/// The parts of the double template, whose title and description may be absent too.
struct GenericMultiPromotionPopupReferences : PopupReferences {
    Ref<Label> title;
    Ref<Label> description;
    Ref<Button> close;
    Ref<Label> time;
    Node timePill;  // the time's pill and clock, hidden with it
    std::vector<Ref<GenericPromotionOfferReferences>> offers;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member.Optional("Title", title);
        member.Optional("Description", description);
        member("Close", close);
        member.Optional("Time", time, "Time/Count");
        member.Optional("TimePill", timePill, "Time");
        member("Offers", offers, "Offers");
    }
};

/// Offers side by side. A scheduled offer fills every place; a special promotion fills one place for each of its
/// offers, and the places left over are switched off.
class GenericMultiPromotionPopup final : public Popup<GenericMultiPromotionPopupReferences> {
public:
    /// The back key closes it as its close button does, once it takes taps.
    void Back() override {
        if (InteractionEnabled()) course_.Back();
    }
    GenericMultiPromotionPopup(ICarViews& views, std::shared_ptr<PromoEntity> entity, PromoSource source)
        : Popup(views, {}, PopupType::PROMO, entity->Offer()->popupSkin),
          course_(views, *this, *this, {.savesBeforeBuying = true}) {
        places_ = Component().offers.size();
        course_.Build(entity, source, Shown(*entity));
    }

private:
    /// The offers up to the first place without one.
    std::vector<std::shared_ptr<PromoOffer>> Shown(const PromoEntity& entity) const {
        std::vector<std::shared_ptr<PromoOffer>> offers;
        for (std::size_t i = 0; i < places_; ++i) {
            auto offer = OfferAt(entity, i);
            if (!offer) break;
            offers.push_back(std::move(offer));
        }
        return offers;
    }
    std::shared_ptr<PromoOffer> OfferAt(const PromoEntity& entity, std::size_t place) const {
        if (entity.calendar) return entity.Offer();
        return place < entity.offers.size() ? entity.offers[place] : nullptr;
    }

    void OnPopupShown() override {
        const GenericMultiPromotionPopupReferences& parts = Component();
        const PromoEntity& entity = course_.Entity();
        course_.Shown(parts.close);
        course_.FollowCountdown(Services<ShopViewServices>().PromoService().GlobalPromoManager(), UntilHidden(),
                                parts.time);
        if (parts.timePill) parts.timePill.SetActive(IsTimed(entity));
        if (parts.description) SetLockit(parts.description, entity.Offer()->popupDescriptionText);
        if (parts.title) SetLockit(parts.title, entity.Offer()->popupTitleText);
        for (std::size_t i = 0; i < parts.offers.size(); ++i) {
            const GenericPromotionOfferReferences& place = *parts.offers[i];
            const auto offer = OfferAt(entity, i);
            const std::vector<Reward> rewards = offer ? RewardsToShow(*offer) : std::vector<Reward>{};
            place.offer.SetActive(!rewards.empty());
            if (rewards.empty()) continue;
            AddOnClickEvent(place.buyButton, [this, offer] { course_.Buy(*offer); });
            SetIfThere(place.discountText, DiscountText(ApplicationServices().TranslationService(), offer->discountText,
                                                        DiscountSign::AsWritten));
            place.priceValue->SetText(Services<ShopViewServices>().Purchase().GetLocalizedPrice(*offer));
            FillRows(place.rows, rewards, nullptr, ApplicationServices().SpriteFactoryService(),
                     ApplicationServices().TranslationService(), offer->id);
        }
        ForceUpdateLayout();
    }
    void OnPopupHidden() override { course_.Hidden(); }

    std::size_t places_ = 0;
    PromotionCourse course_;
};

// --- The banner

/// The parts of PromotionStarterPack, found by their names.
struct PromoBannerReferences : ViewReferences {
    Node countainer;
    Ref<Label> timer;
    Ref<Label> title;
    Ref<Label> textTimer;
    Ref<Label> textPrice;
    Ref<Label> textPromotion;
    Ref<Label> price;
    Ref<Button> button;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("Countainer", countainer);
        member("Timer", timer);
        member("Title", title, "PurpleArrow/Text");
        member("TextTimer", textTimer);
        member("TextPrice", textPrice);
        member("TextPromotion", textPromotion);
        member("Price", price, "GreenButtonAnim/GreenButton/Price");
        member("Button", button, "GreenButtonAnim/GreenButton");
    }
};

/// An offer over the lower edge of another popup. Its host decides what a tap buys.
class PromoBanner final : public View<PromoBannerReferences> {
public:
    static constexpr PrefabType kPrefab{"Promo/PromotionStarterPack"};

    PromoBanner(ICarViews& views, const PromoEntity& entity, std::function<void(const PromoOffer&)> onBuyClick)
        : View(views),
          entity_(std::make_shared<PromoEntity>(entity)),
          onBuyClick_(std::move(onBuyClick)),
          slots_(views) {}

private:
    void HandleGetGameObject() override { GetPrefab(kPrefab, {}, Go()); }

    void OnShow() override {
        const PromoBannerReferences& parts = Component();
        const PromoOffer& offer = *entity_->Offer();
        parts.title->SetText(Translate(offer.popupTitleText));
        parts.textTimer->SetText(Translate("PromotionPopup_CountdownText"));
        parts.textPrice->SetText(
            DiscountText(ApplicationServices().TranslationService(), offer.discountText, DiscountSign::Dropped));
        parts.textPromotion->SetText(Translate("PromotionPopup_RabatText"));
        parts.price->SetText(Services<ShopViewServices>().Purchase().GetLocalizedPrice(offer));
        const bool timed = IsTimed(*entity_);
        parts.textTimer->GetNode().SetActive(timed);
        parts.timer->GetNode().SetActive(timed);
        Services<ShopViewServices>().PromoService().GlobalPromoManager().OnPromoTimeChanged().Subscribe(
            UntilHidden(), [this, timer = parts.timer](std::int64_t left) { timer->SetText(TimeLeft(left)); });
        for (const Reward& reward : offer.PackRewards()) slots_.Add(PromotionSlotKind::kPack, reward, parts.countainer);
        AddOnClickEvent(parts.button, [this] { onBuyClick_(*entity_->Offer()); });
    }
    void OnHidden() override { slots_.Clear(); }

    std::shared_ptr<PromoEntity> entity_;
    std::function<void(const PromoOffer&)> onBuyClick_;
    SlotList slots_;
};

// --- The map's icon

/// The parts of IconDailyDeal_2.0.
struct PromoIconReferences : ViewReferences {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Label> time;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("Button", button);
        member("Icon", icon);
        member("Time", time);
    }
};

/// Stands in the map's column for the current promotion, with its time left, and opens it. Without a promotion it is
/// out of the column, not an empty icon that opens nothing.
class PromoIcon final : public View<PromoIconReferences> {
public:
    static constexpr PrefabType kPrefab{"IconDailyDeal_2.0", true};

    explicit PromoIcon(ICarViews& views) : View(views, kPrefab), icon_(views, *this, "DailySpinIcon_Start 1") {}

private:
    IPromoManager& Manager() const { return Services<ShopViewServices>().PromoService().GlobalPromoManager(); }

    void OnShow() override {
        Go().SetParent(Views().CarView().LeftIconContainer());
        // As the map's other icons: a lesson's bubble or another popup keeps the map's taps to itself.
        AddOnClickEvent(Component().button, [this] {
            if (!Views().Popups().Manager().Active()) ShowPromotionPopup(Views(), PromoSource::Icon);
        });
        Manager().OnPromoChanged().Subscribe(UntilHidden(), [this](const auto& entity) { Follow(entity); });
        Manager().OnPromoTimeChanged().Subscribe(
            UntilHidden(), [this](std::int64_t left) { Component().time->SetText(TimeLeft(left)); });
        // Off the map the column belongs to the level's icons.
        if (auto* const map = ApplicationServices().Find<IMapScreen>()) {
            map->OnMapExit().Subscribe(UntilHidden(), [this] { icon_.SetActive(false); });
            map->OnMapEnter().Subscribe(UntilHidden(), [this] { Follow(Manager().PromoEntity()); });
        }
        Follow(Manager().PromoEntity());
        icon_.Shown();
    }
    void OnHidden() override { icon_.Hidden(); }

    void Follow(const std::shared_ptr<PromoEntity>& entity) {
        const bool active = entity && entity->Offer();
        icon_.SetActive(active);
        if (!active) return;
        const PromoIconReferences& parts = Component();
        parts.icon->SetSprite(
            ApplicationServices().SpriteFactoryService().Get(entity->Offer()->popupIcon, DefaultGraphicType::Promo));
        parts.time->GetNode().SetActive(IsTimed(*entity));
        if (IsTimed(*entity)) {
            const PromoCalendar& calendar = *entity->calendar;
            parts.time->SetText(
                TimeLeft(calendar.chosenStartTime + calendar.duration - ApplicationServices().TimeService().Time()));
        }
    }

    MapIcon icon_;
};

class PromoWidgets final : public IPromoWidgets {
public:
    explicit PromoWidgets(ICarViews& views) : views_(views) {}

    std::shared_ptr<IViewElement> MakePromoLevelLoseButton(Offer offer, Callback onBought) override {
        return MakeLevelLoseButton(views_, std::move(offer), std::move(onBought));
    }
    std::shared_ptr<IViewElement> MakeRescuePackButton(Offer offer, Callback onBought, IGame& game,
                                                       std::string viewName) override {
        return MakeRescueButton(views_, std::move(offer), std::move(onBought), game, std::move(viewName));
    }
    std::shared_ptr<IViewElement> MakePromoBanner(const PromoEntity& promo,
                                                  std::function<void(const PromoOffer&)> onBuyClick) override {
        return std::make_shared<PromoBanner>(views_, promo, std::move(onBuyClick));
    }

private:
    ICarViews& views_;
};

}  // namespace

void OfferPromotions(ICarViews& views) {
    views.Create<IViewElement, PromoIcon, PromoIconSlot>(views);
    views.Create<IPromoWidgets, PromoWidgets>(views);
}

TemplateBindings PromotionTemplates() {
    return {
        BindingOf<PromotionSlotRefs>(PromotionSlotKind::kDefault.prefab),
        BindingOf<PromotionSlotRefs>(PromotionSlotKind::kRays.prefab),
        BindingOf<PromotionSlotRefs>(PromotionSlotKind::kHorizontal.prefab),
        BindingOf<PromotionSlotRefs>(PromotionSlotKind::kVertical.prefab),
        BindingOf<PromotionSlotRefs>(PromotionSlotKind::kPack.prefab),
        BindingOf<PromotionPopupReferences>(PromotionPackPopup::kHorizontal.prefab),
        BindingOf<PromotionPopupReferences>(PromotionPackPopup::kVertical.prefab),
        BindingOf<PromotionCoinPopup>(),
        BindingOf<RainbowPromotionPopup>(),
        BindingOf<GenericPromotionPopupReferences>("Promo/PromoPopup"),
        BindingOf<GenericPromotionPopupReferences>("Promo/PromoSpring"),
        BindingOf<GenericPromotionPopupReferences>(GenericPromotionPopup::kRemoveAds),
        BindingOf<GenericMultiPromotionPopupReferences>("Promo/PromoDouble"),
        BindingOf<PromoBanner>(),
        BindingOf<PromoIcon>(),
    };
}

PopupPtr ShowPromotionPopup(ICarViews& views, PromoSource source) {
    const auto entity = CurrentPromotion(views);
    if (!entity || !entity->Offer() || RewardsToShow(*entity->Offer()).empty()) return nullptr;
    PopupsManager& popups = views.Popups().Manager();
    switch (entity->Offer()->popupType) {
        case PromoPopupType::Horizontal: return popups.Create<PromotionPackPopup>(true, entity, source);
        case PromoPopupType::Coin: return popups.Create<PromotionCoinPopup>(entity, source);
        case PromoPopupType::Rainbow: return popups.Create<RainbowPromotionPopup>(entity, source);
        case PromoPopupType::Generic: return popups.Create<GenericPromotionPopup>(entity, source, Callback{});
        case PromoPopupType::Double: return popups.Create<GenericMultiPromotionPopup>(entity, source);
        case PromoPopupType::Vertical: break;
    }
    return popups.Create<PromotionPackPopup>(false, entity, source);
}

PopupPtr ShowRemoveAdsPromotionPopup(ICarViews& views, std::shared_ptr<PromoEntity> entity, Callback onClose) {
    if (!entity || !entity->Offer() || RewardsToShow(*entity->Offer()).empty()) {
        if (onClose) onClose();
        return nullptr;
    }
    return views.Popups().Manager().Create<GenericPromotionPopup>(std::move(entity), PromoSource::RemoveAds,
                                                                  std::move(onClose));
}

PopupPtr ShopPopups::ShowPromotion(PromoSource source) {
    return ShowPromotionPopup(views_, source);
}

PopupPtr ShopPopups::ShowRemoveAdsPromotion(const PromoEntity& promo, Callback onClose) {
    return ShowRemoveAdsPromotionPopup(views_, std::make_shared<PromoEntity>(promo), std::move(onClose));
}

}  // namespace Vantor
