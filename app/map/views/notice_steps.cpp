/*
 * Decides whether a visit to the map brings up an advertisement, an offer, a review request or
 * another notice. The steps read the visit's flags, the saved state and the settings, and leave
 * early when a condition fails. Those that must hold up the chain wrap a callback in UntilCalled,
 * while the update and boost popups are opened without waiting for them to close. What has to
 * outlast a visit is kept in visit.memory or in the saved state: PrepareRemoveAdsPromo leaves a
 * flag there that ShowRemoveAdsPromoAction uses up, perhaps in a later visit.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/shop_analytics.h"
#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/contracts/i_car_controller.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_policy_guard.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/map/contracts/i_visitable.h"
#include "app/map/views/steps.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/shop/review_service.h"
#include "app/startup/contracts/i_startup_popups.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/popups_manager.h"
#include "shared/core/callbacks.h"

namespace Vantor {

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): a step ends with its visit.
namespace {

using enum MapEntranceState;

// A reference to the live state, so the steps below write through it and not to a copy.
GameState& SavedState(const Visit& visit) {
    return visit.shared.GameStateService().GameState();
}

const Parameters& ParametersOf(const Visit& visit) {
    return visit.shared.SettingsService().GetParameters();
}

}  // namespace

Task<> Entrance::ShowSplashAdAction(Visit& visit) {
    constexpr Placement kPlacement = Placement::SplashScreen;
    constexpr InterstitialType kType = InterstitialType::non_rewarded_splash;
    const MapViewServices& services = visit.services;
    IApplicationServices& shared = visit.shared;
    // The whole state is compared, not one flag, so a visit that carries any further flag, such as
    // Won, gets no splash advertisement.
    if (visit.state != GameStart || !shared.App().InternetReachable() || !services.Ads().IsActive(kPlacement)) {
        co_return;
    }
    IAdsAnalytics& analytics = shared.AnalyticsService().Helper().Ads();
    // Reported before the readiness check, so attempts that find no advertisement loaded are
    // counted as well.
    analytics.InterstitialEvent(kPlacement, kType, "video_request_attempt");
    if (!services.Ads().IsReady(kPlacement)) co_return;

    co_await UntilCalled(visit.Life(), [&](auto done) {
        // The popup is hidden a frame after the visit may have ended: the controller outlives it, the visit's list not.
        ICarController& controller = services.Controller();
        // The captures refer to the services themselves and not to locals of this coroutine, so
        // the result can still be handled after the visit has ended.
        const auto onResult = [&controller, &shared, &analytics, done](const AdResult& result) {
            analytics.OnAdShown(kPlacement, result.status, kType);
            shared.Rx().NextFrame(shared.Life(), [&controller] { controller.HideSplashPopup(); });
            done();
        };
        // Bound to the application's lifetime and not to the visit's, so the result is reported
        // and the splash popup hidden even if the visit is over by then.
        services.Ads().Show(shared.Life(), kPlacement, onResult,
                            [&analytics] { analytics.AdEvent(kPlacement, AdEventState::started); });
    });
}

// The first advertisement from now on decides, even if it comes after this visit.
void Entrance::PrepareRemoveAdsPromo(Visit& visit) {
    // One watch at a time: visits that come before any advertisement do not add further listeners.
    if (visit.memory.adWatch.Active()) return;
    visit.memory.adWatch = visit.services.Ads().OnShown().Once(
        visit.views.Life(), [&memory = visit.memory](AdType type, Placement, bool shown) {
            // Any advertisement uses up the watch, but only an interstitial that was really shown
            // sets the flag. After a rewarded one the flag stays as it was, and a later visit
            // starts a new watch.
            if (type == AdType::Interstitial && shown) memory.shouldShowPromo = true;
        });
}

Task<> Entrance::ShowRemoveAdsPromoAction(Visit& visit) {
    // The flag is taken before the other checks, so an offer refused by the cooldown is not tried
    // again until another interstitial has been shown.
    if (!std::exchange(visit.memory.shouldShowPromo, false)) co_return;
    const std::int64_t now = visit.shared.TimeService().Time();
    const std::int64_t lastShown = SavedState(visit).stats.lastShownRemoveAdsOffer;
    // Zero means that the offer was never shown, and skips the cooldown. With a cooldown of 100
    // and an offer shown at 1000, a visit at 1099 leaves here and one at 1100 goes on.
    if (lastShown != 0 && now - lastShown < ParametersOf(visit).removeAdsOfferCooldown) co_return;
    IPromoService& promotions = visit.services.PromoService();
    const auto offer = promotions.RemoveAdsPromoManager().PromoEntity();
    if (!offer || !promotions.CanBeShown(*offer)) co_return;

    const ICarPopups& popups = visit.views.Popups();
    popups.Manager().Hide(popups.Manager().Active().get());
    visit.views.BackPressHandler().SetEnabled(true);
    // Noted before the popup opens, so the cooldown counts from the showing even if the visit ends
    // before the popup is closed.
    SavedState(visit).stats.lastShownRemoveAdsOffer = now;
    co_await UntilCalled(visit.Life(), [&](auto done) { popups.Shop().ShowRemoveAdsPromotion(*offer, done); });
}

Task<> Entrance::SyncStarRaceScoreAction(Visit& visit) {
    IStarRace& race = visit.services.LiveOps().StarRace();
    // The step does not mark the score as synced itself, so as long as the mark is missing, each
    // visit that runs it with a connection posts again. The chain does not wait for the answer.
    const bool isPending = race.IsActive() && !SavedState(visit).starRaceProgress.isScoreSynced;
    if (isPending && visit.shared.App().InternetReachable()) race.PostScore();
    co_return;
}

Task<> Entrance::ShowReviewAction(Visit& visit) {
    if (!visit.Has(Won) || !visit.services.ReviewService().ShouldShowReview()) co_return;
    co_await UntilCalled(visit.Life(), [&](auto done) { visit.views.Popups().Shop().ShowReview(done); });
}

Task<> Entrance::ShowStarRaceProgressAction(Visit& visit) {
    // The progress display is optional. When present, it gets the visit's state and holds up the
    // chain until its own task is done.
    if (auto* const step = visit.views.Find<IVisitable, StarRaceProgressSlot>()) {
        co_await step->Accept(visit.Life(), visit.state);
    }
}

Task<> Entrance::ShowUpdateAction(Visit& visit) {
    const MapViewServices& services = visit.services;
    IApplicationServices& shared = visit.shared;
    if (visit.memory.hasOfferedUpdate || !visit.Has(Conquer) ||
        shared.GameStateService().Level() < ParametersOf(visit).minLevelUpdate) {
        co_return;
    }
    // The sizes may take a while to arrive, and the player must not start anything on the map in
    // the meantime.
    services.InputService().Deactivate();
    const Completion<AddressableRequestMetadata> answer(visit.Life());
    services.AddressableService().GetMetadataForAll(visit.Life(),
                                                    [answer](const auto& size) { answer.Complete(size); });
    const AddressableRequestMetadata update = co_await answer.GetTask();
    services.InputService().Activate();
    const ICarPopups& popups = visit.views.Popups();
    // The connection and the popups are looked at after the wait, because either may have changed
    // while the request ran.
    if (!update.success || update.IsCached() || !shared.App().InternetReachable() || popups.Manager().Active()) {
        co_return;
    }

    // Set only once the popup is certain to open. A failed request or an update already cached
    // leaves it unset, so a later visit with Conquer asks again.
    visit.memory.hasOfferedUpdate = true;
    visit.Add(Abort);
    const auto restart = [&services](UpdatePopupCloseStatus) { services.RestartService().RestartGame(); };
    popups.Startup().ShowNewUpdate({.bytesToDownload = update.totalBytes, .showXButton = true, .onClose = restart});
}

Task<> Entrance::ShowNewBoostSystemInfoAction(Visit& visit) {
    const Gatekeeper& gatekeeper = visit.shared.SettingsService().GetGatekeeper();
    // Starts one level before the garage unlocks: with an unlock level of 10, the notice can
    // appear from level 9. The level is the one last set on the map, which need not be the
    // player's furthest.
    if (!gatekeeper.newBoostBehaviour || visit.views.MapScreen().LastLevel() < gatekeeper.garageUnlockLevel - 1) {
        co_return;
    }
    // Reads and sets the mark in one step, so the notice is opened once for a saved state.
    if (!std::exchange(SavedState(visit).shownPopups.newBoostNotificationShown, true)) {
        visit.views.Popups().Losing().ShowNewBoostBehaviourPopup();
    }
}

Task<> Entrance::OpenPersonalizedAdsAction(Visit& visit) {
    if (visit.Has(Synchro) || !visit.Has(OpenPersonalizedAds) ||
        SavedState(visit).Level() < ParametersOf(visit).personalizedAdsPopupMinLevel) {
        co_return;
    }
    ZPolicyGuard& consent = visit.shared.Framework().PolicyGuard();
    // False means that no popup was opened. Waiting then would hold up the chain for a close that
    // never comes.
    if (!consent.TryShowPersonalizedAdsPopup()) co_return;
    co_await UntilCalled(visit.Life(), [&](auto done) {
        consent.OnPersonalizedAdsPopupClosed().Once(visit.Life(), [done](bool) { done(); });
    });
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace Vantor
