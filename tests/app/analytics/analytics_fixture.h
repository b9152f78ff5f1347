/*
 * Sets up the services for analytics tests and hands out the events that reached a sink. A test
 * either calls StartWithConsent for a running game or adds the framework itself, calls
 * CreateServices and loads the state when it wants to. After that it triggers events and reads
 * them with Take, which remembers for each sink how far it has read.
 */
#pragma once

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/framework/z_analytics.h"
#include "tests/app/play/economy_fixture.h"
#include "tests/app/support/absent/absent_services.h"
#include "tests/app/support/absent/empty_social.h"
#include "tests/app/support/analytics_services.h"
#include "tests/app/support/test_framework.h"

namespace Vantor {

using Texts = std::vector<std::string>;

struct RecordingFacebook : EmptyFacebookService {
    bool IsLoggedIn() const override { return loggedIn; }
    std::string PlayerId() const override { return "fb-7"; }
    void LogAppEvent(std::string_view name, std::optional<float> value, const AppEventParameters&) override {
        appEvents.emplace_back(name, value.value_or(0));
    }

    bool loggedIn = false;
    std::vector<std::pair<std::string, float>> appEvents;
};

class AnalyticsFixture : public EconomyFixture {
protected:
    /// Everything but the framework and the game state.
    void CreateServices(const EditSettings& edit = {}) {
        AddStateServices(services);
        AddAbsentServices(services);
        AddEconomyServices(services);
        AddAnalyticsServices(services);
        InstallBuiltInContent(services, [&](Settings& settings) {
            // The test's edit comes last, so it works on the small content and its values win.
            UseSmallContent(settings);
            if (edit) edit(settings);
        });
    }

    void StartWithConsent(const EditSettings& edit = {}) {
        AddStartedFramework(app, services);
        CreateServices(edit);
        services.GameStateService().Load();
        app.driver.Step(2);
        // Drops what the start itself sent to the default sink. Other sinks are not drained, so
        // their first Take still reaches back to the start.
        Take();
    }

    IAnalyticsHelper& Helper() { return services.AnalyticsService().Helper(); }

    /// The own parts of the events that the sink has taken since the last call.
    Texts Take(const std::string& sink = kVdaSink) {
        Texts events = SinkEvents(services.Framework(), sink);
        // The sink's list keeps growing, so the old count marks the part already seen: after 3
        // events, a list of 5 yields the last 2 and stores 5.
        events.erase(events.begin(), events.begin() + std::exchange(taken_[sink], std::ssize(events)));
        for (std::string& event : events) event = OwnPart(event);
        return events;
    }

    RecordingFacebook& facebook = services.Create<ICarFacebookService, RecordingFacebook>();

private:
    OrderedMap<std::string, std::ptrdiff_t> taken_;
};

}  // namespace Vantor
