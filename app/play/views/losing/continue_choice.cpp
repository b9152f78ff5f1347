/*
 * Picks which popup a player gets when a level runs out of moves, and which form of it when the
 * loss is being confirmed. Both entry points wrap the game and its two callbacks in a
 * ContinueOffer, settle the video from the game type and the gatekeeper's flags, and hand the
 * offer to one of the Show functions of continue_popup.h. Game types are looked up in one table of
 * event rules, and types outside it count as having ads enabled.
 */
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/continue_popup.h"
#include "app/play/views/losing/losing_flow_helper.h"
#include "app/play/views/losing/losing_popups.h"

namespace Vantor {

namespace {

/// How the offer differs in an event's levels.
struct EventRules {
    GameType type;
    bool Gatekeeper::* adsEnabled;
    bool resetWarning;
};

constexpr EventRules kEventRules[] = {
    {GameType::RewardRush, &Gatekeeper::eventRRAddMovesAds, true},
    {GameType::RewardRushExtended, &Gatekeeper::eventERRAddMovesAds, true},
    {GameType::TropicalAdventure, &Gatekeeper::eventTAAddMovesAds, false},
};

// An extended losing flow drops the video. The warning reaches just the two-offers popup, so
// resetWarning has no effect while the losing flow is enabled.
PopupPtr ChooseOutOfMovesPopup(ICarViews& views, const ContinueOffer& offer, bool adsEnabled, bool resetWarning) {
    const auto services = views.Services<PlayViewServices>();
    const Video video =
        LosingFlowHelper::IsExtendedLosingFlow(adsEnabled, services, offer.Game()) ? Video::NotOffered : Video::Offered;
    if (LosingFlowHelper::IsEnabled(views.ApplicationServices())) return ShowOutOfMovesPopup(views, offer, video);
    return ShowTwoOffersPopup(views, offer, video, resetWarning);
}

bool AdsEnabled(const ICarViews& views, GameType type) {
    const Gatekeeper& gatekeeper = views.ApplicationServices().SettingsService().GetGatekeeper();
    for (const EventRules& event : kEventRules) {
        if (event.type == type) return gatekeeper.*event.adsEnabled;
    }
    return true;
}

}  // namespace

PopupPtr ChooseLossConfirmation(ICarViews& views, IGame& game, ContinueCallback onContinue, Callback onClose) {
    // Again::Confirmation makes a detour through the shop or the connection popup come back to the
    // confirmation instead of running the whole choice again.
    const ContinueOffer offer(views, game, std::move(onContinue), std::move(onClose), Again::Confirmation);
    const bool extended = LosingFlowHelper::IsExtendedLosingFlow(AdsEnabled(views, game.Type()),
                                                                 views.Services<PlayViewServices>(), game);
    return ShowLossConfirmationPopup(views, offer, extended ? Video::NotOffered : Video::Offered);
}

PopupPtr LosingPopups::ShowBuyContinuesPopup(IGame& game, ContinueCallback onContinue, Callback onClose) {
    const ContinueOffer offer(views_, game, std::move(onContinue), std::move(onClose));
    const Gatekeeper& gatekeeper = views_.ApplicationServices().SettingsService().GetGatekeeper();
    for (const EventRules& event : kEventRules) {
        if (event.type != game.Type()) continue;
        return ChooseOutOfMovesPopup(views_, offer, gatekeeper.*event.adsEnabled, event.resetWarning);
    }
    // Events have returned above whatever their position, so a RewardRush level at position 1 does
    // not get the default popup. A level of another type gets it at position 1 and goes through
    // the choice from position 2 on.
    if (game.Position() > 1) return ChooseOutOfMovesPopup(views_, offer, true, false);
    return ShowDefaultBuyContinuesPopup(views_, offer);
}

}  // namespace Vantor
