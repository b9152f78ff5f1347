/*
 * Reports which consent prompts the player meets at launch and how they are answered, and lets the
 * first level's loading be timed. The consent reporter subscribes to the prompts in its
 * constructor, and after that their events drive it. `SendOn` ties a trigger to a ready-made head,
 * and `SendNow` sends that head and flushes. The loading reporter passes a measurement on only
 * while the game state stands at level 1.
 */
#include "app/analytics/features/launch_analytics.h"

#include "app/foundation/time_measurement_manager.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_policy_guard.h"
#include "app/framework/zeb_wrapper.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

GDPRAnalytics::GDPRAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder, const VdaWrapper* vda)
    : AnalyticsLittleHelper(peers, eventBuilder), vda_(vda), lifetime_(peers.life) {
    auto* const zeb = peers.zeb.Find();
    // Without either peer no prompt is watched, though a direct call of
    // `AdsPersonalizationConsent` still reaches `Send`. This exit also lets the popup handler
    // below use `vda_` unchecked.
    if (vda == nullptr || zeb == nullptr) return;
    WatchPopups(zeb->Events());
    // The framework is optional: without it the popups are still watched and just the consent form
    // goes unreported.
    if (auto* framework = peers.process.Find<ZFramework>()) WatchConsentForm(framework->PolicyGuard());
}

void GDPRAnalytics::AdsPersonalizationConsent(bool adsAccepted) {
    SendNow({adsAccepted ? "ads_marked" : "ads_unmarked", "map", "options", "personalised_ads"});
}

void GDPRAnalytics::WatchPopups(ZebConsenstsEvents& events) {
    // Subscribed by hand, not through `SendOn`, because one showing makes two events: the usual
    // one and an anonymous one given straight to `vda_`.
    events.OnGdprPopupShown().Subscribe(lifetime_, [this] {
        Send(EventHead{"gdpr_displayed", "launch", "gdpr"}.WithFacebook());
        vda_->AnonymousEvent({{"name", "gdpr_impression"}, {"st1", "launch"}});
    });
    events.OnGdprPopupHide().Subscribe(lifetime_, [this](bool accepted) {
        // A refusal has no event of its own; it shows as "gdpr_displayed" with no "gdpr_accepted"
        // after it.
        if (accepted) SendNow({"gdpr_accepted", "launch", "gdpr"});
    });

    constexpr std::string_view kAds = "personalised_ads";
    SendOn(events.OnAdPersonalizationPopupShown(), {"open", "launch", kAds});
    // The first head answers `true`, the second `false`, so swapping them would invert the
    // reported choice.
    SendOn(events.OnAdPersonalizationPopupHide(), {"close", "launch", kAds, "ads_marked"},
           {"close", "launch", kAds, "ads_unmarked"});

    constexpr std::string_view kTracking = "app_tracking_transparency";
    SendOn(events.OnAttPopupShown(), {"open", "launch", kTracking, "window"});
    SendOn(events.OnAttPopupHide(), {"permission_decide", "launch", kTracking, "window"},
           {"permission_postponed", "launch", kTracking, "window"});
    SendOn(events.OnAttNativePopupShown(), {"open", "launch", kTracking, "permission"});
    SendOn(events.OnAttNativePopupHide(), {"permission_granted", "launch", kTracking, "permission"},
           {"permission_denied", "launch", kTracking, "permission"});
}

void GDPRAnalytics::WatchConsentForm(ZPolicyGuard& guard) {
    SendOn(guard.OnCMPShowed(), {"cmp_show", "launch", "cmp"});
    SendOn(guard.OnCMPClosed(), {"cmp_hide", "launch", "cmp"});
    SendOn(guard.OnCMPOptionsShowed(), {"cmp_options_show", "launch", "cmp_options"});
    SendOn(guard.OnCMPOptionsClosed(), {"cmp_options_hide", "launch", "cmp_options"});
}

void GDPRAnalytics::SendOn(Event<>& trigger, EventHead head) {
    // The handler keeps its own copy of the head, as the parameter is gone by the time the trigger
    // fires.
    trigger.Subscribe(lifetime_, [this, head] { SendNow(head); });
}

void GDPRAnalytics::SendOn(Event<bool>& trigger, EventHead onYes, EventHead onNo) {
    trigger.Subscribe(lifetime_, [this, onYes, onNo](bool answer) { SendNow(answer ? onYes : onNo); });
}

void GDPRAnalytics::SendNow(const EventHead& head) const {
    Send(head.WithFacebook());
    // The flush has to follow the send, or this event would miss it. `vda_` can be null here when
    // `AdsPersonalizationConsent` is called.
    if (vda_ != nullptr) vda_->Flush();
}

void FirstLevelLoadingAnalytics::StartMeasurementFirstLevel(std::string_view measurementName) {
    if (IsOnFirstLevel()) peers_.process.Measurements().StartMeasurement(measurementName);
}

void FirstLevelLoadingAnalytics::StopMeasurementFirstLevel(std::string_view measurementName) {
    // The level is checked again at the stop, so the stop must come while the level is still 1;
    // once it reads 2, this call does nothing.
    if (IsOnFirstLevel()) peers_.process.Measurements().StopMeasurement(measurementName);
}

bool FirstLevelLoadingAnalytics::IsOnFirstLevel() const {
    const auto* states = peers_.state.Find();
    // A missing state service or a state not yet present counts as not being on the first level.
    // `Level()` is asked last, after `HasGameState()` has agreed.
    return states != nullptr && states->HasGameState() && states->Level() == 1;
}

}  // namespace Vantor
