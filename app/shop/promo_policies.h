#pragma once

#include <cstdint>

#include "app/common/contracts/primitives.h"
#include "app/shop/model/promo_offer.h"
#include "app/state/model/gamer_stats.h"

namespace Vantor {

class IGameStateService;
class IPayerStatsService;
class TimeService;
struct GameState;

/// The record of an offer's shows and window, made when the offer has none yet.
PromoModel& GetOrCreatePromoModel(GameState& state, int offerId);

/// Whole days of the app clock since 1970, the unit of the daily caps.
std::int64_t DayNumber(std::int64_t unixMilliseconds);

/// The rules that admit a promotion, in three lists: to be active at all (in the rotation, behind the map's icon and
/// the link), to show itself at start-up and on the map, and to have its popup's art downloaded. A list allows an
/// entity when each of its rules does, asked in order until the first refusal, so a later rule writes its state only
/// when the earlier ones allowed.
class PromoPolicyManager {
public:
    PromoPolicyManager(IGameStateService& state, const IPayerStatsService& payerStats, const TimeService& time)
        : state_(state), payerStats_(payerStats), time_(time) {}

    bool CanBeActivated(const PromoEntity& entity) const { return AllAllow(kActive, entity); }
    bool CanBeShown(const PromoEntity& entity) const { return AllAllow(kShow, entity); }
    bool CanBeDownloaded(const PromoEntity& entity) const { return AllAllow(kDownloadable, entity); }

    /// A starter pack and the remove-ads offer are for those who have never paid.
    bool NonPayer(const PromoEntity& entity) const;
    bool LevelInRange(const PromoEntity& entity) const;
    /// Special offers have no calendar, so their time is never asked about.
    bool SpecialOfferOrInTime(const PromoEntity& entity) const;
    bool GenericPopupType(const PromoEntity& entity) const;
    /// The window of its calendar row holds now, both ends included; records the window's start for the countdown.
    bool BeginEndTime(const PromoEntity& entity) const;
    /// Now is not past the end of its window: the art of one that is still to come is worth having.
    bool EndTime(const PromoEntity& entity) const;
    bool CappingDaily(const PromoEntity& entity) const;

private:
    using Policy = bool (PromoPolicyManager::*)(const PromoEntity&) const;

    static constexpr Policy kActive[] = {&PromoPolicyManager::NonPayer, &PromoPolicyManager::LevelInRange,
                                         &PromoPolicyManager::SpecialOfferOrInTime};
    static constexpr Policy kShow[] = {&PromoPolicyManager::NonPayer, &PromoPolicyManager::LevelInRange,
                                       &PromoPolicyManager::SpecialOfferOrInTime, &PromoPolicyManager::CappingDaily};
    static constexpr Policy kDownloadable[] = {&PromoPolicyManager::NonPayer, &PromoPolicyManager::GenericPopupType,
                                               &PromoPolicyManager::EndTime};

    template <std::size_t N>
    bool AllAllow(const Policy (&policies)[N], const PromoEntity& entity) const {
        for (const Policy policy : policies) {
            if (!(this->*policy)(entity)) return false;
        }
        return true;
    }

    struct Window {
        std::int64_t start = 0;
        std::int64_t end = 0;
        bool infinite = false;
    };
    /// Opens the window of a row without a start date for this player, the first time it is asked.
    Window WindowOf(const PromoEntity& entity) const;

    IGameStateService& state_;
    const IPayerStatsService& payerStats_;
    const TimeService& time_;
};

}  // namespace Vantor
