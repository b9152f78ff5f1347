/*
 * Sends launch timings to analytics along two paths. Steps passed to Report wait in
 * scheduledEvents_ until a game state exists, then go out through the shared event builder as one
 * event each. Measurements held by the process's TimeMeasurementManager are drained to vda_ at the
 * end of a frame. LoadingSummary drains them once more and then sends a single event that covers
 * the whole summary.
 */
#include "app/analytics/features/time_measure_analytics.h"

#include <fmt/format.h>

#include "app/analytics/contracts/i_funnel_service.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/runtime/runtime.h"
#include "shared/text.h"

namespace Vantor {

TimeMeasureAnalytics::TimeMeasureAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder,
                                           const VdaWrapper* vda)
    : AnalyticsLittleHelper(peers, eventBuilder), vda_(vda), lifetime_(peers.life) {
    peers.process.GetRuntime().EachEndOfFrame(lifetime_, [this](float) { SendMeasurements(); });
    if (auto* states = peers.state.Find()) {
        canSendEvents_ = states->HasGameState();
        // A step reported between this signal and the next frame still queues, because
        // canSendEvents_ turns true only inside SendScheduledEvents.
        states->OnGameStateSet().Once(lifetime_,
                                      [this] { Peers().rx->NextFrame(lifetime_, [this] { SendScheduledEvents(); }); });
    }
}

void TimeMeasureAnalytics::Report(Step step) {
    scheduledEvents_.push_back(step);
    if (canSendEvents_) SendScheduledEvents();
}

void TimeMeasureAnalytics::SendScheduledEvents() {
    canSendEvents_ = true;
    auto* const funnels = Peers().funnels.Find();
    const bool isFirstLogin = funnels != nullptr && funnels->LoginFunnel().IsFirstLogin();
    // The queue is emptied before the first Send, so a step reported while sending lands in a
    // fresh vector and cannot invalidate this loop.
    for (const Step& step : std::exchange(scheduledEvents_, {})) {
        // The step "init_views" becomes "1stloading_init_views" on a first login and
        // "loading_init_views" otherwise.
        const std::string name = fmt::format("{}loading_{}", isFirstLogin ? "1st" : "", step.name);
        Send(EventHead{name, "launch"}.WithFacebook(), [&](Builder& event) { event.Value(step.milliseconds); });
    }
}

void TimeMeasureAnalytics::SendMeasurements() const {
    // This check must stay ahead of TakeEvents: reports that were not taken remain in the table
    // for a later frame.
    if (vda_ == nullptr || !vda_->IsInitialized()) return;
    for (const MeasurementReport& report : Peers().process.Measurements().TakeEvents()) {
        // Each report must hold at least one measurement; front() on an empty vector is undefined.
        const TimeMeasurement& step = report.measurements.front();
        AnalyticsEvent::Data event{{"name", step.name},
                                   {"st1", "launch"},
                                   {"st2", "technical"},
                                   {"st3", step.end ? "finish" : "start"},
                                   {"first_load_session", report.firstLoadSession},
                                   {"first_load_install", report.firstLoadInstall}};
        // A measurement from 1200 to 1500 goes out as "finish" with duration 300; one without an
        // end goes out as "start" with no duration.
        if (step.end) event["duration"] = *step.end - step.start;
        event["start_time"] = step.start;
        vda_->AnonymousEvent(event);
    }
}

void TimeMeasureAnalytics::LoadingSummary() {
    SendMeasurements();
    TimeMeasurementManager& measurements = Peers().process.Measurements();
    const MeasurementReport summary = measurements.TakeSummary();
    Send({"loading_time_summary", "launch"}, [&](Builder& event) {
        std::vector<std::string> names;
        std::vector<std::string> durations;
        for (const TimeMeasurement& step : summary.measurements) {
            names.push_back(step.name);
            // A step that is still running counts as 0, which keeps both lists the same length.
            // With A from 100 to 250 and B started at 300, the event carries "A/B" and "150/0".
            durations.push_back(std::to_string(step.end.value_or(step.start) - step.start));
        }
        event.Parameter("first_load_session", summary.firstLoadSession)
            .Parameter("first_load_install", summary.firstLoadInstall)
            .Parameter("load_steps_names", Join(names, "/"))
            .Parameter("load_steps_durations", Join(durations, "/"))
            .Value(measurements.TimeElapsedInAppThisSession());
    });
}

}  // namespace Vantor
