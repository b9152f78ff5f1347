/*
 * Turns the content's calendar rows and special offers into entities, keeps those the policies
 * admit, and shares them out by type among three rotations. Events such as a level change, a
 * purchase or a resume lead to PromoService::Refresh, which relists if needed and then steps every
 * rotation. The entities are cached because the rotations compare them by pointer. Just the global
 * rotation is ticked and shown automatically; when its window runs out, it calls back into the
 * service's Refresh. Nothing is listed before the first game state, since the policies read it.
 */
#include "app/shop/promo_service.h"

#include <fmt/format.h>

#include "app/content/model/settings.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/time_service.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/play/contracts/i_level_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "shared/log.h"

namespace Vantor {

// Steps to the entry at the index and leaves the index on the one after it, so a list of A and B
// gives A, B, A. An empty list makes the current promotion null, and listeners are told of that
// too.
void PromoManager::Refresh() {
    if (index_ >= registered_.size()) index_ = 0;
    const auto next = registered_.empty() ? nullptr : registered_[index_];
    // With a single entry the index wraps to the same promotion, and there is nothing to step
    // past.
    if (next != current_) ++index_;
    current_ = next;
    onPromoChanged_.Invoke(current_);
    // From zero, the 0.1 step below takes the timer under zero at once, so listeners get the time
    // left without waiting a second.
    time_ = 0;
    Update(0.1F);
}

void PromoManager::Update(float deltaTime) {
    // This copy keeps the entity and its calendar alive while refreshAll_ replaces current_
    // further down.
    const auto entity = current_;
    if (!entity || !entity->Offer() || entity->Offer()->type != PromoType::Default || !entity->calendar ||
        entity->calendar->IsInfinite()) {
        return;
    }
    time_ -= deltaTime;
    if (time_ >= 0) return;
    const PromoCalendar& calendar = *entity->calendar;
    // chosenStartTime was written by BeginEndTime when the policies last found the window open, so
    // the countdown ends with the same window that they test.
    const std::int64_t left = calendar.chosenStartTime + calendar.duration - clock_.Time();
    onPromoTimeChanged_.Invoke(left);
    // The last millisecond still belongs to the window; refreshing then would find the same offer and tick again.
    if (left < 0) refreshAll_();
    // Set last, because a refresh above can run Update again from inside this call.
    time_ = 1;
}

PromoService::PromoService(const TimeService& time, IGameStateService& state, IPayerStatsService& payerStats,
                           ILevelService& levels, IPurchaseService& purchase, AppStateService& appState,
                           const ISettingsService& settings, EntranceRegisterActionService* entrance,
                           const ICarViews* views)
    : time_(time),
      state_(state),
      payerStats_(payerStats),
      levels_(levels),
      purchase_(purchase),
      appState_(appState),
      settings_(settings),
      views_(views),
      policies_(state, payerStats, time),
      global_(time, [this] { Refresh(); }),
      levelLost_(time, [this] { Refresh(); }),
      removeAds_(time, [this] { Refresh(); }) {
    // The policies need a game state, so the subscriptions to other services wait for it as well.
    state_.OnGameStateSet().Once(waitingForState_, [this] { OnFirstGameState(); });
    if (entrance != nullptr) {
        entrance->Register(lifetime_, [this] { return ShowPromoOnStartUpIfCan(); }, EntranceOrder::PromoPopup,
                           {EntranceListType::Startup});
        entrance->Register(lifetime_, [this] { return ShowPromoOnMapIfCan(); }, EntranceOrder::PromoPopup,
                           {EntranceListType::Map});
        entrance->RegisterDeepLink(lifetime_, [this] { return ShowPromoDeepLinkIfCan(); }, DeepLink::window_promo);
    }
}

void PromoService::OnFirstGameState() {
    waitingForState_.End();
    // This fills only the list of open entities; the rotations receive theirs in Refresh.
    UpdateActivePromo();
    // The events carry different arguments, and the refresh ignores them all.
    const auto refresh = [this](auto&&...) { Refresh(); };
    levels_.OnLevelChanged().Subscribe(lifetime_, refresh);
    payerStats_.OnMoneySpendChanged().Subscribe(lifetime_, refresh);
    purchase_.OnPurchaseCompleted().Subscribe(lifetime_, refresh);
    appState_.OnApplicationResume().Subscribe(lifetime_, refresh);
    if (auto* map = views_ != nullptr ? views_->Find<IMapScreen>() : nullptr) {
        map->OnMapExit().Subscribe(lifetime_, refresh);
        map->OnMapEnter().Subscribe(lifetime_, refresh);
    }
}

// Gives the same entity for the same row each time. A new one on every call would look like a
// changed promotion to PromoManager::Refresh.
std::shared_ptr<PromoEntity> PromoService::DefaultEntityOf(const std::shared_ptr<PromoCalendar>& row) const {
    auto& entity = defaultEntities_[row];
    if (!entity) {
        entity = std::make_shared<PromoEntity>();
        entity->calendar = row;
        if (auto offer = settings_.GetPromoOffer(row->promoOfferId)) {
            entity->offers.push_back(std::move(offer));
        } else {
            // The entity without an offer stays in the cache, so this is logged once for a row and
            // not at every refresh.
            Log::Warning(fmt::format("The promotion calendar's row {} names no offer ({}); it is left out", row->id,
                                     row->promoOfferId));
        }
    }
    return entity->Offer() ? entity : nullptr;
}

// Cached by offer id for the same reason as the calendar entities, but with no calendar, so it has
// no countdown.
std::shared_ptr<PromoEntity> PromoService::SpecialEntityOf(const std::shared_ptr<PromoOffer>& offer) const {
    auto& entity = specialEntities_[offer->id];
    if (!entity) entity = std::make_shared<PromoEntity>(PromoEntity{.offers = {offer}});
    return entity;
}

// Rebuilds the list in content order, calendar rows before special offers; the rotations inherit
// that order. Asking the policies also records the start of each open window.
void PromoService::UpdateActivePromo() {
    activableEntities_.clear();
    const Settings& content = settings_.Content();
    for (const auto& row : RowsOf(content.promoCalendar)) {
        const auto entity = DefaultEntityOf(row);
        if (entity && CanBeActivated(*entity)) activableEntities_.push_back(entity);
    }
    for (const auto& offer : RowsOf(content.promoOffer)) {
        // Default offers come in through their calendar rows above, and without a row their time
        // rule would throw.
        if (offer->type == PromoType::Default) continue;
        const auto entity = SpecialEntityOf(offer);
        if (CanBeActivated(*entity)) activableEntities_.push_back(entity);
    }
}

void PromoService::Refresh() {
    if (!state_.HasGameState()) return;
    const auto current = global_.PromoEntity();
    // The lists are rebuilt only when the global rotation is empty or its current promotion is no
    // longer admitted. Otherwise the three rotations step along the lists they have.
    if (!global_.HasPromotionToShow() || !current || !CanBeActivated(*current)) {
        UpdateActivePromo();
        const auto ofTypes = [this](std::initializer_list<PromoType> types) {
            std::vector<std::shared_ptr<PromoEntity>> list;
            for (const auto& entity : activableEntities_) {
                if (std::find(types.begin(), types.end(), entity->Offer()->type) != types.end()) {
                    list.push_back(entity);
                }
            }
            return list;
        };
        global_.RegisterPromotions(ofTypes({PromoType::Default, PromoType::StarterPack}));
        levelLost_.RegisterPromotions(ofTypes({PromoType::RescuePack}));
        removeAds_.RegisterPromotions(ofTypes({PromoType::AdsRemoveOffer}));
    }
    global_.Refresh();
    levelLost_.Refresh();
    removeAds_.Refresh();
}

// Covers calendar rows only, since the download rules need a window. A row whose window is still
// to come can be included.
std::vector<std::shared_ptr<PromoEntity>> PromoService::GetDownloadableEntities() const {
    std::vector<std::shared_ptr<PromoEntity>> entities;
    if (!state_.HasGameState()) return entities;
    for (const auto& row : RowsOf(settings_.Content().promoCalendar)) {
        const auto entity = DefaultEntityOf(row);
        if (entity && CanBeDownloaded(*entity)) entities.push_back(entity);
    }
    return entities;
}

PromoModel& PromoService::GetOrCreatePromoModel(int id) {
    // The namespace is needed: the member of the same name hides the free function, and the plain
    // call would not reach it.
    return Vantor::GetOrCreatePromoModel(state_.GameState(), id);
}

bool PromoService::ShowPromoOnStartUpIfCan() {
    return ShowPromoIfCan(PromoSource::Launch, &PromoPolicyManager::CanBeShown, true);
}

bool PromoService::ShowPromoOnMapIfCan() {
    const auto* map = views_ != nullptr ? views_->Find<IMapScreen>() : nullptr;
    // The entrance may ask while the map is absent or hidden; false then reports that no popup was
    // shown.
    if (map == nullptr || !map->IsVisible()) return false;
    return ShowPromoIfCan(PromoSource::LevelLeft, &PromoPolicyManager::CanBeShown, true);
}

bool PromoService::ShowPromoDeepLinkIfCan() {
    // The link may come before any rotation has a current promotion, so one is chosen first. This
    // also moves an existing rotation on.
    Refresh();
    // The link asks for the active rules, not the show rules, so the daily cap neither blocks it
    // nor counts it.
    return ShowPromoIfCan(PromoSource::Launch, &PromoPolicyManager::CanBeActivated, false);
}

bool PromoService::ShowPromoIfCan(PromoSource source, Policy policy, bool registerPromoShown) {
    const auto entity = global_.PromoEntity();
    // Asked again at the moment of showing, because time, level or payments may have changed since
    // the promotion was listed.
    if (!entity || !(policies_.*policy)(*entity)) return false;
    const ICarPopups& popups = views_->Popups();
    popups.Manager().Hide(popups.Manager().Active().get());
    popups.Shop().ShowPromotion(source);
    if (registerPromoShown) RegisterPromoShown();
    return true;
}

// Keeps the count that CappingDaily compares with the cap. Two shows on day 19,000 leave a count
// of 2; the first show on day 19,001 starts again at 1.
void PromoService::RegisterPromoShown() {
    const auto entity = global_.PromoEntity();
    if (!entity) return;
    PromoModel& model = GetOrCreatePromoModel(entity->Offer()->id);
    const std::int64_t today = DayNumber(time_.Time());
    if (model.lastDayNumber == today) {
        ++model.lastDayCount;
    } else {
        model.lastDayNumber = today;
        model.lastDayCount = 1;
    }
}

}  // namespace Vantor
