/*
 * Routes analytics events to named sinks and keeps the ids of user and session. LogEvent stamps an
 * event and gives each chosen sink its own copy; Deliver drops it, holds it or appends it as a
 * JSON line. StartSink and SetGDPRConsent lift the two reasons for holding, so both pass the held
 * events through Deliver again. A sink has to be registered before it is started, and one
 * registered late misses earlier events, since holding is done per sink.
 */
#include "app/framework/z_analytics.h"

#include <algorithm>

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "app/framework/core/z_player_prefs.h"
#include "app/framework/z_crashreport_firebase.h"
#include "engine/platform/i_platform.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

constexpr std::string_view kConsentKey = "ZEBAnalyticsConsentSensitiveDataV2";
constexpr std::string_view kUserIdKey = "ZEBAnalyticsUserId";
constexpr std::string_view kAppInstanceKey = "ZEBAppInstanceId";
constexpr std::int64_t kMinute = 60'000;
constexpr double kBatchSeconds = 5;
constexpr std::size_t kMaxHeldEvents = 1000;

}  // namespace

void ZAnalytics::LogEvent(const AnalyticsEvent& analyticsEvent, const std::vector<std::string>& serviceNames) {
    // Taken when the event is logged, so one that is held for minutes still carries its own time.
    const std::int64_t now = framework_.Platform().Clock().UtcMilliseconds();
    for (auto& [name, sink] : sinks_) {
        const bool named = std::find(serviceNames.begin(), serviceNames.end(), name) != serviceNames.end();
        if (named || serviceNames.empty()) Deliver(sink, {analyticsEvent, now});
    }
}

void ZAnalytics::LogEvent(const AnalyticsEvent::Data& analyticsParameters, bool anonymize,
                          const std::vector<std::string>& serviceNames) {
    // get_if gives null both for a missing entry and for one that is not a text; either way Create
    // gets an empty name.
    const std::string* name = std::get_if<std::string>(analyticsParameters.Find("name"));
    std::optional<AnalyticsEvent> event = AnalyticsEvent::Create(name != nullptr ? *name : "");
    if (!event) return;
    for (const auto& [key, value] : analyticsParameters) {
        if (value != AnalyticsEvent::Value(std::string())) event->Parameter(key, value);
    }
    if (anonymize) Anonymize(*event);
    LogEvent(*event, serviceNames);
}

bool ZAnalytics::IsServiceInitialized(std::string_view name) const {
    const Sink* sink = sinks_.Find(name);
    return sink != nullptr && sink->started;
}

std::optional<bool> ZAnalytics::GetGDPRConsent() const {
    return framework_.PlayerPrefs().FindBool(kConsentKey);
}

void ZAnalytics::SetGDPRConsent(bool consent) {
    framework_.PlayerPrefs().SetBool(kConsentKey, consent);
    for (auto& entry : sinks_) DeliverHeld(entry.second);
}

void ZAnalytics::RegisterSink(const std::string& name) {
    sinks_[name].file = std::make_unique<JsonLinesFile>(framework_, "analytics/" + name + ".jsonl", kBatchSeconds);
}

void ZAnalytics::StartSink(const std::string& name) {
    Sink& sink = sinks_.At(name);
    // Set before DeliverHeld, which would otherwise hold the events again. For a disabled sink
    // Deliver returns at once, so its held events are dropped here.
    sink.started = !sink.disabled;
    DeliverHeld(sink);
    onServiceInitializationComplete_.Invoke(name, sink.started);
}

void ZAnalytics::Disable(const std::string& name) {
    // Stops deliveries at once, yet started changes only in StartSink, so call this before the
    // start. Nothing clears the flag.
    sinks_[name].disabled = true;
}

void ZAnalytics::Deliver(Sink& sink, Logged logged) {
    if (sink.disabled) return;
    const std::optional<bool> consent = GetGDPRConsent();
    if (!sink.started || (!consent.has_value() && !logged.event.IsAnonymized())) {
        // At the limit the oldest event gives way: the 1001st held one pushes out the first.
        if (sink.held.size() == kMaxHeldEvents) sink.held.pop_front();
        sink.held.push_back(std::move(logged));
        return;
    }
    // With the consent unanswered only an anonymised event gets here, so the first test keeps the
    // empty optional from being read.
    if (logged.event.IsAnonymized() || !*consent) Anonymize(logged.event);
    sink.file->Append(Line(logged));
}

void ZAnalytics::DeliverHeld(Sink& sink) {
    // Empties the queue before the loop, because Deliver may push an event back into sink.held
    // while this runs.
    for (Logged& logged : std::exchange(sink.held, {})) Deliver(sink, std::move(logged));
}

void ZAnalytics::Anonymize(AnalyticsEvent& event) const {
    const auto* config = framework_.Configs().Find<ZAnonymousEventsConfig>();
    config != nullptr ? event.Anonymize(config->allowedParameters) : event.Anonymize();
}

std::string ZAnalytics::Line(const Logged& logged) const {
    JsonWriter line;
    line.BeginObject().Key("time").Integer(logged.time);
    const ZAnalyticsVDA& vda = framework_.AnalyticsVDA();
    // The ids are read when the line is written, not when the event was logged. Asking first
    // avoids the error that UserId logs before the start.
    if (!logged.event.IsAnonymized() && vda.IsInitialized()) {
        line.Key("user").String(vda.UserId()).Key("session").String(vda.SessionId());
    }
    line.Key("event").BeginObject();
    for (const auto& [name, value] : logged.event.EventData()) {
        line.Key(name);
        std::visit([&](const auto& typed) { JSON::Write(line, typed); }, value);
    }
    return line.EndObject().EndObject().Text();
}

ZAnalyticsVDA::ZAnalyticsVDA(ZFramework& framework) : framework_(framework) {
    framework.Process().ApplicationFocusChanged().Subscribe(framework.Life(), [this](bool hasFocus) {
        const std::int64_t now = framework_.Platform().Clock().UtcMilliseconds();
        // value_or(now) makes the stay 0 when no departure was noted. With 30 minutes the limit is
        // 1,800,000 ms: a return after exactly that keeps the session, one millisecond more begins
        // a new one.
        if (hasFocus && now - leftAt_.value_or(now) > minutesToResetSessionId_ * kMinute) BeginSession();
        leftAt_ = hasFocus ? std::nullopt : std::optional(now);
    });
}

void ZAnalyticsVDA::Init() {
    if (IsInitialized()) return;
    userId_ = framework_.Platform().Store().GetString(kUserIdKey);
    // A stored id takes this way too, since the call also begins the session. The sink starts
    // afterwards, so both ids are set when its held events are written.
    ResetUserIdAndReInit(userId_.empty() ? framework_.Platform().Random().Guid() : userId_);
    framework_.Analytics().StartSink(kVdaSink);
}

bool ZAnalyticsVDA::IsInitialized() const {
    return framework_.Analytics().IsServiceInitialized(kVdaSink);
}

std::string ZAnalyticsVDA::UserId() const {
    return WhenInitialized(userId_);
}

std::string ZAnalyticsVDA::SessionId() const {
    return WhenInitialized(sessionId_);
}

void ZAnalyticsVDA::ForceSendBatchedEvents() {
    framework_.Analytics().SinkFile(kVdaSink).Flush();
}

void ZAnalyticsVDA::ResetUserIdAndReInit(const std::string& newUserId) {
    userId_ = newUserId;
    framework_.PlayerPrefs().SetString(kUserIdKey, userId_);
    BeginSession();
}

void ZAnalyticsVDA::BeginSession() {
    sessionId_ = framework_.Platform().Random().Guid();
}

std::string ZAnalyticsVDA::WhenInitialized(const std::string& id) const {
    if (IsInitialized()) return id;
    framework_.Logger().Error("ZAnalyticsVDA", "Service not initialized.");
    return {};
}

void ZAnalyticsFirebase::Init() {
    IKeyValueStore& store = framework_.Platform().Store();
    if (!store.Has(kAppInstanceKey)) store.SetString(kAppInstanceKey, framework_.Platform().Random().Guid());
    // The backend's own Init has to run before this; otherwise the sink is disabled for good.
    if (!framework_.InitFirebase().IsInitialized()) framework_.Analytics().Disable(kFirebaseSink);
    framework_.Analytics().StartSink(kFirebaseSink);
}

std::optional<std::string> ZAnalyticsFirebase::AppInstanceID() const {
    if (framework_.InitFirebase().IsInitialized()) return framework_.Platform().Store().Find(kAppInstanceKey);
    framework_.Logger().Warning("ZAnalyticsFirebase", "Service is not initialized");
    return std::nullopt;
}

void ZAnalyticsAppsFlyer::Init() {
    // A second RegisterSink would replace the sink's file object.
    if (std::exchange(registered_, true)) return;
    analytics_.RegisterSink(kAppsFlyerSink);
    analytics_.StartSink(kAppsFlyerSink);
}

}  // namespace Vantor
