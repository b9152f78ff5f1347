/*
 * Connects service events to the popups and map elements that answer them. The free functions and
 * controller constructors subscribe or register once, and everything is tied to `views.Life()`, so
 * handlers run long after the setup call has returned. The two notices are instead queued as
 * entrance actions, which report whether they opened something. Purchases and continues need state
 * or several steps between event and popup, so they have controllers of their own.
 */
#include "app/ui/view_controllers.h"

#include "app/common/contracts/i_car_services.h"
#include "app/common/contracts/popup_click_action.h"
#include "app/content/model/settings.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/rx_service.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/liveops/contracts/i_churn_return_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/liveops/contracts/i_win_streak_event.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/shop/contracts/i_spin_service.h"
#include "app/social/contracts/i_ios_prompt_service.h"
#include "app/startup/contracts/i_startup_popups.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"

namespace Vantor {

namespace {

// In seconds: both the wait before the throbber appears and the interval at which an open store
// sheet is checked again.
constexpr float kThrobberDelay = 0.25F;
constexpr char kMultiCoinsShown[] = "multi_coins_shown";

// Points into the settings content without owning it, and is null when the content has no losing
// flow, so callers must test it or pass it to something that accepts null.
const LosingFlowConfig* LosingFlowOf(const ICarViews& views) {
    return views.ApplicationServices().SettingsService().Content().losingFlow.get();
}

// The handlers go on using `views` and `popups` after this function returns, so both must last as
// long as `views.Life()`.
void ShowPlayPopupsOnRequest(ICarViews& views, IPlayService& play) {
    const ICarPopups& popups = views.Popups();
    play.OnStart().Subscribe(views.Life(), [&views](IGame&) { views.Popups().Manager().HideForLevel(); });
    play.OnShowLevelWin().Subscribe(views.Life(), [&](IGame& game) { popups.Level().ShowLevelWin(game); });
    play.OnShowLevelLose().Subscribe(views.Life(), [&](IGame& game) {
        popups.Level().ShowOnLevelEnd(game, GameExitType::Lose, LosingFlowOf(views));
    });
    play.OnShowGameLoader().Subscribe(views.Life(),
                                      [&](Callback onFinish) { popups.Startup().ShowGameLoader(std::move(onFinish)); });
    play.OnShowNoResource().Subscribe(views.Life(), [&](const ShowNoResourceParameters& lack) {
        // Only fuel and life have a popup. For another type nothing opens, and neither callback is
        // called from here.
        if (lack.type == ResourceType::Fuel) popups.Losing().ShowNoFuel(lack.onSuccess, lack.onFail);
        if (lack.type == ResourceType::Life) popups.Losing().ShowNoLifes(lack.onSuccess, lack.onFail);
    });
}

}  // namespace

void ShowPopupsOnRequest(ICarViews& views, const ICarServices& services) {
    const ICarPopups& popups = views.Popups();
    // Each service is looked up with `Find` and may be absent; its popups are then simply not
    // wired, and the rest still are.
    if (auto* boosts = services.Find<IBoostService>()) {
        boosts->OnShowBuyBoost().Subscribe(views.Life(), [&](BoostType type) { popups.Losing().ShowBuyBoost(type); });
    }
    if (auto* prompts = services.Find<IIosPromptService>()) {
        prompts->OnShowSpinNotification().Subscribe(
            views.Life(), [&](IIosPromptService::Answer answer) { popups.Shop().ShowSpinNotification(answer); });
    }
    if (auto* levels = services.Find<ILevelService>()) {
        levels->OnShowNewLevelsPopup().Subscribe(views.Life(), [&] { popups.Startup().ShowNewLevelsPopup(); });
    }
    if (auto* play = services.Find<IPlayService>()) ShowPlayPopupsOnRequest(views, *play);
    if (auto* spin = services.Find<ISpinService>()) {
        spin->OnShowSpin().Subscribe(views.Life(), [&] { popups.Shop().ShowSpin(); });
    }
    if (auto* update = services.Find<IUpdateService>()) {
        // `retry` becomes the popup's close callback, which `NoticePopup` calls once it is hidden,
        // so either button leads to a retry.
        update->OnShowConnect().Subscribe(views.Life(),
                                          [&](Callback retry) { popups.Common().ShowConnect(std::move(retry)); });
    }
}

void ShowLockedFeaturesOnMap(ICarViews& views, const ICarServices& services) {
    auto* const unlocks = services.Find<IUnlockService>();
    if (unlocks == nullptr) return;
    const auto showWhileLocked = [&](IUnlocker& unlocker, MapElementType type) {
        // `type` is captured by value because it is a parameter of the enclosing lambda and is
        // gone when the event fires; `views` outlives the subscription.
        unlocker.OnGameStateSetLocked().Subscribe(views.Life(), [&views, type] {
            // The map is looked up at each event, since it may not exist when the subscription is
            // made. The `Contains` check keeps a repeated event from adding the same element
            // twice.
            auto* const map = views.Find<IMapScreen>();
            if (map != nullptr && !map->ElementsHolder().Contains(type)) map->ElementsHolder().Add(type);
        });
    };
    showWhileLocked(unlocks->Garage(), MapElementType::Garage);
    showWhileLocked(unlocks->Spin(), MapElementType::Spin);
}

void RegisterMultiplyCoinsNotice(ICarViews& views, ICarServices& services) {
    const auto showPopupIfCan = [&views, &services] {
        // Both conditions must hold for the coins popup: the fix was applied, and the flag is not
        // stored yet. Otherwise the turn passes directly to the returning player's reward, whose
        // result becomes this action's result.
        if (!services.GameStateService().WasFixed(GameStateFix::CoinsMultiplyFix) ||
            services.PlayerPrefs().GetBool(kMultiCoinsShown)) {
            return views.Get<ChurnViewController>().ShowIfCan();
        }
        // The reward is chained as the popup's callback rather than opened here, so the two do not
        // open together. The controller is fetched when it is needed, so it need not exist yet at
        // registration.
        views.Popups().Shop().ShowMultiplyCoinsPopup([&views] { views.Get<ChurnViewController>().ShowIfCan(); });
        // Stored as soon as the popup is requested, without waiting for it to close, so the next
        // entrance takes the branch above.
        services.PlayerPrefs().SaveBool(kMultiCoinsShown, true);
        return true;
    };
    services.EntranceRegisterActionsService().Register(views.Life(), showPopupIfCan, EntranceOrder::MultiplyCoins,
                                                       {EntranceListType::Startup});
}

void RegisterSavesAtRiskNotice(ICarViews& views, ICarServices& services) {
    const auto showPopupIfCan = [&views, &services] {
        // False reports that nothing was opened; true is returned only after the popup has been
        // requested.
        if (!services.PlayerPrefs().TakeCopyFailed()) return false;
        views.Popups().Common().ShowSavesAtRisk({});
        return true;
    };
    services.EntranceRegisterActionsService().Register(views.Life(), showPopupIfCan, EntranceOrder::SavesAtRiskPopup,
                                                       {EntranceListType::Map});
}

bool ChurnViewController::ShowIfCan() {
    const std::vector<Reward> rewards = services_.ChurnReturnService().Rewards();
    if (rewards.empty()) return false;
    views_.Popups().LiveOps().ShowChurnReturn(rewards);
    return true;
}

// The handlers capture `this` but end with `views.Life()`, so the controller must not be destroyed
// before that lifetime ends.
PurchaseViewController::PurchaseViewController(ICarViews& views, ICarServices& services) : pendingDelay_(views.Life()) {
    IPurchaseService& purchase = services.Purchase();
    purchase.OnPurchaseStarted().Subscribe(views.Life(), [this, &views] { ShowThrobberLater(views); });
    purchase.OnPurchaseFailed().Subscribe(views.Life(), [this, &views] {
        // Renewed before hiding, so that a throbber still waiting under the old lifetime is
        // dropped. A purchase that fails after 0.1 seconds therefore never shows one.
        pendingDelay_.Renew();
        views.Elements().Throbber().Hide();
    });
    purchase.OnPurchaseCompleted().Subscribe(views.Life(), [this, &views](const PurchaseInfo&) {
        pendingDelay_.Renew();
        views.Elements().Throbber().ForceHide();
    });
}

// Polls by scheduling itself again while the framework reports buying. If the store's sheet closes
// 0.6 seconds after the start, the checks at 0.25 and 0.5 wait on, and the one at 0.75 shows the
// throbber. Without a framework the first check shows it. Each wait runs under `pendingDelay_`, so
// a finished purchase also stops the polling.
void PurchaseViewController::ShowThrobberLater(ICarViews& views) {
    const auto showThrobber = [this, &views] {
        const ZFramework* framework = views.ApplicationServices().Process().Find<ZFramework>();
        if (framework != nullptr && framework->Purchases().IsBuying()) return ShowThrobberLater(views);
        views.Elements().Throbber().Show();
        views.CarView().ShowBlend();
    };
    views.ApplicationServices().Rx().Delay(pendingDelay_, showThrobber, kThrobberDelay);
}

ContinuesViewController::ContinuesViewController(ICarViews& views, ICarServices& services)
    : views_(views), services_(services) {
    auto* const play = services.Find<IPlayService>();
    if (play == nullptr) return;
    // `parameters` is a reference valid for the event call, so the delayed lambda takes a copy,
    // callbacks included.
    play->OnShowContinuesPopup().Subscribe(views.Life(), [this](const ShowPopupParameters& parameters) {
        // Under the game's lifetime: a level that was left meanwhile gets no offer.
        views_.ApplicationServices().Rx().Delay(
            parameters.game->Life(), [this, parameters] { Offer(parameters); }, IContinuesController::kContinueDelay);
    });
}

// Can run more than once for the same loss, because `ConfirmLoss` may lead back here. The game
// info is therefore checked on every entry, not just after the first delay.
void ContinuesViewController::Offer(const ShowPopupParameters& parameters) {
    if (services_.PlayService().LastGameInfo()) return;  // given up meanwhile
    Callback onClose = parameters.onClose;
    // Replaces the direct close with a confirmation, which then receives the original `onClose`.
    // With nothing more to lose, closing the offer calls `onClose` at once.
    if (HasMoreToLose(*parameters.game)) onClose = [this, parameters] { ConfirmLoss(parameters); };
    views_.Popups().Losing().ShowBuyContinuesPopup(*parameters.game, parameters.onContinue, std::move(onClose));
}

void ContinuesViewController::ConfirmLoss(const ShowPopupParameters& parameters) {
    ILiveOpsPopups& popups = views_.Popups().LiveOps();
    // With the losing flow enabled, the confirmation can continue the game directly through
    // `onContinue`. Otherwise its first callback goes back to `Offer`, so the player sees the buy
    // popup again before continuing.
    if (const LosingFlowConfig* flow = LosingFlowOf(views_); flow != nullptr && flow->enable) {
        popups.ShowLossConfirmation(*parameters.game, parameters.onContinue, parameters.onClose);
    } else {
        popups.ShowLoseConfirmationPopupEvents(
            *parameters.game, [this, parameters] { Offer(parameters); }, parameters.onClose);
    }
}

// True if any one reason holds: the event can progress with this game, a streak is at stake, or
// the game is of one of three event types. The streak needs both parts: tier 1 on a streak level
// counts, while tier 0, or tier 1 on another level, does not.
bool ContinuesViewController::HasMoreToLose(IGame& game) const {
    ILiveOpsService& liveOps = services_.LiveOps();
    IWinStreakEvent& streak = liveOps.WinStreakEvent();
    return liveOps.ProgressEvent().CanMakeProgress(game) ||
           (streak.ProgressManager().GetCurrentTier() >= 1 && streak.Service().IsOnWinStreakLevel()) ||
           game.Type() == GameType::TropicalAdventure || game.Type() == GameType::RewardRushExtended ||
           game.Type() == GameType::RewardRush;
}

}  // namespace Vantor
