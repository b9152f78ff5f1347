#pragma once

#include <deque>
#include <memory>

#include "app/framework/analytics_event.h"
#include "app/framework/core/json_lines_file.h"

namespace Vantor {

constexpr const char* kVdaSink = "vda";
constexpr const char* kFirebaseSink = "firebase";
constexpr const char* kAppsFlyerSink = "apps_flyer";

/// Hands events to the sinks, each of which writes analytics/<sink>.jsonl. An event waits until its sink has started
/// and, unless it is anonymised, until the player has answered the consent question; after a no it goes anonymised.
class ZAnalytics {
public:
    explicit ZAnalytics(ZFramework& framework) : framework_(framework) {}

    /// To the named sinks that are registered; to all of them when none is named.
    void LogEvent(const AnalyticsEvent& analyticsEvent, const std::vector<std::string>& serviceNames = {});
    /// The entry "name" names the event. Empty texts are left out.
    void LogEvent(const AnalyticsEvent::Data& analyticsParameters, bool anonymize,
                  const std::vector<std::string>& serviceNames = {});
    /// Carries the sink's name and whether it started.
    Event<const std::string&, bool>& OnServiceInitializationComplete() { return onServiceInitializationComplete_; }
    /// For those who come after that event.
    bool IsServiceInitialized(std::string_view name) const;

    /// Nothing until the player has answered.
    std::optional<bool> GetGDPRConsent() const;
    void SetGDPRConsent(bool consent);

    void RegisterSink(const std::string& name);
    void StartSink(const std::string& name);
    /// Makes a sink's start fail: it then takes no events.
    void Disable(const std::string& name);
    /// Throws for a sink that is not registered.
    JsonLinesFile& SinkFile(std::string_view name) { return *sinks_.At(name).file; }

private:
    struct Logged {
        AnalyticsEvent event;
        std::int64_t time;
    };
    struct Sink {
        std::unique_ptr<JsonLinesFile> file;
        std::deque<Logged> held;
        bool started = false;
        bool disabled = false;
    };

    void Deliver(Sink& sink, Logged logged);
    void DeliverHeld(Sink& sink);
    void Anonymize(AnalyticsEvent& event) const;
    std::string Line(const Logged& logged) const;

    ZFramework& framework_;
    OrderedMap<std::string, Sink> sinks_;
    Event<const std::string&, bool> onServiceInitializationComplete_;
};

/// The game's own analytics, which say who the player is. It starts without consent.
class ZAnalyticsVDA {
public:
    explicit ZAnalyticsVDA(ZFramework& framework);

    void Init();
    bool IsInitialized() const;
    /// Both are empty, with an error, until it has started. The user id is kept from run to run.
    std::string UserId() const;
    std::string SessionId() const;
    void ForceSendBatchedEvents();
    /// Begins a new session as that user. Before the start, it is the user to start with.
    void ResetUserIdAndReInit(const std::string& newUserId);
    /// A longer stay in the background begins a new session.
    void SetMinutesToResetSessionId(int minutes) { minutesToResetSessionId_ = minutes; }

private:
    void BeginSession();
    std::string WhenInitialized(const std::string& id) const;

    ZFramework& framework_;
    std::string userId_;
    std::string sessionId_;
    int minutesToResetSessionId_ = 30;
    std::optional<std::int64_t> leftAt_;
};

class ZAnalyticsFirebase {
public:
    explicit ZAnalyticsFirebase(ZFramework& framework) : framework_(framework) {}

    /// Starts the sink, which fails without the app backend.
    void Init();
    /// Nothing, and a warning, until the app backend has started.
    std::optional<std::string> AppInstanceID() const;

private:
    ZFramework& framework_;
};

class ZAnalyticsAppsFlyer {
public:
    explicit ZAnalyticsAppsFlyer(ZAnalytics& analytics) : analytics_(analytics) {}

    /// Registers and starts the attribution sink, once.
    void Init();

private:
    ZAnalytics& analytics_;
    bool registered_ = false;
};

}  // namespace Vantor
