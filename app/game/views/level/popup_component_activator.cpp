/*
 * Answers, for one level and game type, which optional parts its popup should have. ShouldBeActive
 * sends each part to a test of the game type, of a service's state, or of both. Nothing is cached,
 * so two calls may differ when an event ends or the connection drops between them.
 */
#include "app/game/views/level/popup_component_activator.h"

#include "app/common/contracts/i_application_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

bool PopupComponentActivator::ShouldBeActive(PopupComponent component) const {
    switch (component) {
        case PopupComponent::TopFuel: return gameType_ == GameType::TropicalAdventure;
        case PopupComponent::EndlessLevels: return gameType_ == GameType::EndlessLevels;
        case PopupComponent::CoinReward: return IsCoinRewardActive();
        case PopupComponent::ProgressBar: return IsProgressBarComponentActive();
        case PopupComponent::WinStreakBadge: return IsWinStreakEventLevel();
        // Both this part and the rescue pack depend on the same offer, so a map level can have the
        // two at once. The rescue pack also suits event levels, but needs the internet.
        case PopupComponent::LevelLostPromo: return HasLevelLostOffer() && IsMapGame(gameType_);
        case PopupComponent::RescuePack:
            return HasLevelLostOffer() && shared_.App().InternetReachable() && gameType_ != GameType::None &&
                   gameType_ != GameType::Editor;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return false;
}

// An event's board has a position too, but it says nothing about the map.
bool PopupComponentActivator::IsCoinRewardActive() const {
    const bool conquest = gameType_ == GameType::RegularGame && services_.LevelService().IsConquer(position_);
    return (conquest || gameType_ == GameType::EndlessLevels) &&
           shared_.SettingsService().GetParameters().regularLevelCoins > 0;
}

// An empty entity ends the test before the task manager is asked, and a running event may still
// have no task, hence the null check.
bool PopupComponentActivator::IsProgressBarComponentActive() const {
    IProgressEvent& event = services_.LiveOps().ProgressEvent();
    if (event.Entity().IsEmpty()) return false;
    const IProgressEventTask* const task = event.TaskManager().Task();
    return task != nullptr && task->CanMakeProgress(position_, gameType_);
}

bool PopupComponentActivator::IsWinStreakEventLevel() const {
    const IWinStreakEventService& streak = services_.LiveOps().WinStreakEvent().Service();
    return streak.IsEventActive() && streak.IsWinStreakGameType(gameType_);
}

// Both a missing promo and a promo without an offer count as no offer.
bool PopupComponentActivator::HasLevelLostOffer() const {
    const auto promo = services_.PromoService().LevelLostPromoManager().PromoEntity();
    return promo && promo->Offer();
}

}  // namespace Vantor
