#pragma once

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// The slots of the popups that may greet the player on the map. Their numbers are those that the content's
/// `popupsOrder` may give, so a new slot comes last.
CARPOOL_ENUM(EntranceOrder, MassCompensationPopup, CommunicationPopup, RemoveAdPromoPopup, MultiplyCoins, NewLevelsInfo,
             StarRaceResultPresenter, ProgressEventPopup, WinStreakEventPopup, RewardRushIntroductor,
             RewardRushExtendedIntroductor, TropicalAdventureIntroductor, StarRaceIntroductor, DailySpin, PromoPopup,
             ForceUpdateRewardPopup, SavesAtRiskPopup);

/// `Startup` actions get one chance, at a run's first visit to the map; `Map` actions get one at every visit.
enum class EntranceListType { Startup, Map };

/// Spelt as the links arrive from outside.
CARPOOL_ENUM(DeepLink, none, event_short, event_long, event_miniepisode, window_current_level, window_daily_spin,
             window_promo, window_close, url_open, store_open, market_open);

}  // namespace Vantor
