/*
 * Answers the losing flow's questions from settings, ads, live events and the game's history, and
 * keeps no state of its own.
 */
#include "app/play/views/losing/losing_flow_helper.h"

#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

bool LosingFlowHelper::IsEnabled(const IApplicationServices& services) {
    // Settings without a losing flow section count as disabled.
    const auto& flow = services.SettingsService().Content().losingFlow;
    return flow && flow->enable;
}

bool LosingFlowHelper::IsExtendedLosingFlow(bool adsEnabled, const PlayViewServices& services, const IGame& game) {
    // One reason is enough: with ads on and the placement active, a single continue already used
    // still makes the flow extended.
    return !adsEnabled || !services.Ads().IsActive(Placement::AddMoves) || game.History().ContinuesUsed() > 0;
}

int LosingFlowHelper::GetProgressEventTaskProgress(const PlayViewServices& services, IGame& game) {
    const IProgressEventTask* const task = services.LiveOps().ProgressEvent().TaskManager().Task();
    return task != nullptr ? task->GetLevelProgress(game) : 0;
}

bool LosingFlowHelper::IsWinStreakAtStake(const PlayViewServices& services) {
    IWinStreakEvent& streak = services.LiveOps().WinStreakEvent();
    // A streak level at tier 0 has nothing to lose yet, so both conditions must hold.
    return streak.Service().IsOnWinStreakLevel() && streak.ProgressManager().GetCurrentTier() > 0;
}

}  // namespace Vantor
