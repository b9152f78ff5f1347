/*
 * Answers yes or no on whether a promotion may be active, be shown or have its art fetched, from
 * its offer, its calendar row, the player and the clock. The rules are const but not free of
 * effects: WindowOf can start a player's own window in the game state, and BeginEndTime writes the
 * chosen start into the shared calendar row. CappingDaily reads the show counts kept in the same
 * per-offer records.
 */
#include "app/shop/promo_policies.h"

#include <fmt/format.h>

#include "app/foundation/time_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "shared/bounds.h"
#include "shared/date_time.h"

namespace Vantor {

namespace {

// A dated window opens an hour before its start date.
constexpr std::int64_t kOpensEarly = kMillisecondsPerHour;

const PromoOffer& OfferOf(const PromoEntity& entity) {
    const auto offer = entity.Offer();
    if (!offer) throw std::logic_error("A promotion without an offer");
    return *offer;
}

const PromoCalendar& CalendarOf(const PromoEntity& entity) {
    if (!entity.calendar) {
        throw std::logic_error(fmt::format("The promotion of offer {} has no calendar row", OfferOf(entity).id));
    }
    return *entity.calendar;
}

}  // namespace

// A linear search by offer id, so one record serves both the window and the daily count. Adding a
// record may move the others, so don't hold the reference for long.
PromoModel& GetOrCreatePromoModel(GameState& state, int offerId) {
    for (PromoModel& model : state.promos.values) {
        if (model.id == offerId) return model;
    }
    return state.promos.values.emplace_back(PromoModel{.id = offerId});
}

// Integer division: 86,399,999 gives day 0 and 86,400,000 gives day 1.
std::int64_t DayNumber(std::int64_t unixMilliseconds) {
    return unixMilliseconds / kMillisecondsPerDay;
}

bool PromoPolicyManager::NonPayer(const PromoEntity& entity) const {
    const PromoType type = OfferOf(entity).type;
    if (type != PromoType::StarterPack && type != PromoType::AdsRemoveOffer) return true;
    return !payerStats_.IsPayer();
}

bool PromoPolicyManager::LevelInRange(const PromoEntity& entity) const {
    const PromoOffer& offer = OfferOf(entity);
    return Between(state_.Level(), offer.minLevel, offer.maxLevel);
}

bool PromoPolicyManager::SpecialOfferOrInTime(const PromoEntity& entity) const {
    // The type is tested first because BeginEndTime throws for an entity without a calendar row.
    return OfferOf(entity).type != PromoType::Default || BeginEndTime(entity);
}

bool PromoPolicyManager::GenericPopupType(const PromoEntity& entity) const {
    return OfferOf(entity).popupType == PromoPopupType::Generic;
}

PromoPolicyManager::Window PromoPolicyManager::WindowOf(const PromoEntity& entity) const {
    const PromoCalendar& calendar = CalendarOf(entity);
    // The duration counts from the early opening: a start at 10:00 with two hours runs from 09:00
    // to 11:00.
    std::int64_t start = calendar.startDate - kOpensEarly;
    if (calendar.startDate == 0) {
        PromoModel& model = GetOrCreatePromoModel(state_.GameState(), OfferOf(entity).id);
        // Zero means not opened yet. Once written, the start stays, so later calls get the same
        // window.
        if (model.startTime == 0) model.startTime = time_.Time();
        start = model.startTime;
    }
    return {.start = start, .end = start + calendar.duration, .infinite = calendar.IsInfinite()};
}

bool PromoPolicyManager::BeginEndTime(const PromoEntity& entity) const {
    const Window window = WindowOf(entity);
    const std::int64_t now = time_.Time();
    const bool holds = now >= window.start && (window.infinite || now <= window.end);
    if (holds) entity.calendar->chosenStartTime = window.start;
    return holds;
}

bool PromoPolicyManager::EndTime(const PromoEntity& entity) const {
    // For a row without a start date, this question alone can open the player's window.
    const Window window = WindowOf(entity);
    const std::int64_t now = time_.Time();
    return window.infinite || Between(now, 0, window.end);
}

bool PromoPolicyManager::CappingDaily(const PromoEntity& entity) const {
    const PromoOffer& offer = OfferOf(entity);
    if (offer.type != PromoType::StarterPack && offer.type != PromoType::Default) return true;
    if (offer.type == PromoType::Default && !entity.calendar) {
        throw std::logic_error(fmt::format("Nie znaleziono PromoCalendar dla promo id: {}", offer.id));
    }
    // A cap of zero means that the offer is never shown by itself.
    if (offer.capDaily == 0) return false;
    const std::int64_t today = DayNumber(time_.Time());
    for (const PromoModel& model : state_.GameState().promos.values) {
        // With a cap of 2, a count of 1 today passes and 2 refuses; a record from another day
        // passes whatever its count.
        if (model.id == offer.id) return model.lastDayNumber != today || model.lastDayCount < offer.capDaily;
    }
    return true;
}

}  // namespace Vantor
