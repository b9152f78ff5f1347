/*
 * Reports the live events: reward rushes, tropical adventure, star race, progress event, mass
 * compensation, win streak and the remote configuration. Most classes hold no state and turn one
 * call into one event, with shared helpers adding rewards, game type or segments. Mass
 * compensation and win streak keep an instance id, made when a popup opens, that ties its later
 * events together. KestrelRageAnalytics works in two phases: until an update completes it queues
 * live-op events, then it maps identifiers to feature names and sends what has waited.
 */
#include "app/analytics/live_ops_analytics.h"

#include <array>

#include "app/analytics/analytics_utilities.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/contracts/i_car_controller.h"
#include "app/framework/analytics_event.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

using namespace AnalyticsUtilities;

namespace {

/// The level that ends each stage of an extended reward rush.
constexpr std::array kExtendedStageLevels = {3, 8, 15};

/// The standard text form: 8-4-4-4-12 lower-case hex digits.
std::string NewInstanceId(IPlatform& platform) {
    std::string id = platform.Random().Guid();
    // Expects 32 digits without dashes. The positions allow for the dashes already inserted, so
    // they must stay in ascending order: after the dash at 8, the next four digits fill 9 to 12
    // and the second dash goes to 13.
    for (const std::size_t at : {8, 13, 18, 23}) id.insert(at, "-");
    return id;
}

}  // namespace

// --- The three events

void RewardRushAnalytics::GrantPrize(const std::vector<Reward>& rewards) {
    // The base class is named because this class has its own Send, which hides the inherited one.
    AnalyticsLittleHelper::Send({"prize_granted", "gameplay", "temporary_event", "reward_rush", true},
                                [&](Builder& event) {
                                    AddRewardChanges(event, Peers(), rewards);
                                    AddGameType(Peers(), event, GameType::RewardRush);
                                });
}

void RewardRushAnalytics::Send(std::string_view name, std::string_view st1, std::string_view st2,
                               std::string_view st3) {
    AnalyticsLittleHelper::Send({name, st1, st2, st3, true},
                                [&](Builder& event) { AddGameType(Peers(), event, GameType::RewardRush); });
}

// The caller chooses the one extra parameter, its key as well as its value.
void RewardRushAnalytics::Popup(std::string_view name, std::string_view key, std::string_view value) {
    AnalyticsLittleHelper::Send({name, "map", "ftux", "popup", true}, [&](Builder& event) {
        event.Parameter(key, value);
        AddGameType(Peers(), event, GameType::RewardRush);
    });
}

void ExtendedRewardRushAnalytics::GrantPrize(const std::vector<Reward>& rewards, int stage) {
    Send({"prize_granted", "gameplay", "temporary_event", "extended_reward_rush", true}, [&](Builder& event) {
        AddRewardChanges(event, Peers(), rewards);
        // Stages count from 0, so stage 1 reports level 8. A stage outside 0 to 2 loses only this
        // parameter and the event still goes out. The cast keeps the comparison between signed
        // numbers.
        if (stage >= 0 && stage < static_cast<int>(kExtendedStageLevels.size()))
            event.Parameter("err_event_board", kExtendedStageLevels[stage]);
        AddGameType(Peers(), event, GameType::RewardRushExtended);
    });
}

void TropicalAdventureAnalytics::FuelBought(int cost, int refilled) {
    // The value is the fuel gained, while the coins paid are sent as a negative change.
    Send({"fuel_bought", "map", "temporary_event", "tropical_adventure"},
         [&](Builder& event) { event.Value(refilled).Parameter("coins_change", -cost); });
}

void TropicalAdventureAnalytics::GrantPrize(const std::vector<Reward>& rewards, int level) {
    Send({"prize_granted", "gameplay", "temporary_event", "tropical_adventure", true}, [&](Builder& event) {
        event.Parameter("ta_event_board", level);
        AddRewardChanges(event, Peers(), rewards);
        AddGameType(Peers(), event, GameType::TropicalAdventure);
    });
}

void TempEventsAnalytics::Event(LiveOpsEvent name, LiveOpsName liveOpName) {
    Send({EnumName(name), "map", "temporary_event", EnumName(liveOpName), true});
}

// Sends nothing itself: it adds the running temporary events to a builder that the caller owns and
// sends.
void TempEventsAnalytics::AddTempEventsParams(IAgregateEventBuilder& builder) {
    auto* liveOps = Peers().liveOps.Find();
    if (liveOps == nullptr) return;
    // Generic because the three live events may differ in type; the prefix keeps their parameters
    // apart, as in "rr_event_id" and "ta_event_id".
    const auto add = [&](std::string_view prefix, auto& event) {
        const auto entity = event.Entity();
        // The emptiness test must come first, since the model is read only from a filled entity.
        // An id of 0 counts as no event.
        if (entity.IsEmpty() || entity.Model().Id() == 0) return;
        builder.Parameter(std::string(prefix) + "_event_id", entity.Model().Id())
            .Parameter(std::string(prefix) + "_event_board", event.Level());
        AddGameType(Peers(), builder);
    };
    add("err", liveOps->RewardRushExtended());
    add("rr", liveOps->RewardRush());
    add("ta", liveOps->TropicalAdventure());
}

// --- The star race

void StarRaceAnalytics::GameFinished(const std::vector<Reward>& rewards) {
    // The items' events are complete before the race's own begins.
    if (auto* analytics = Peers().analytics.Find()) analytics->Helper().AddItems(rewards, "map", "star_race");
    Send("game_finished", {}, {}, &rewards);
}

// A non-null rewards pointer marks the end of a race and adds the score and the reward changes,
// even when the list is empty. With null, the event ends after the popup and button names.
void StarRaceAnalytics::Send(std::string_view name, std::string_view popupName, std::string_view button,
                             const std::vector<Reward>* rewards) {
    AnalyticsLittleHelper::Send({name, "map", "star_race", {}, true}, [&](Builder& event) {
        const GameState& state = Peers().state->GameState();
        event.Parameter("sr_league", state.starRaceLeagueData.leagueId);
        const int position = state.starRaceProgress.currentPlayerPosition;
        // A negative position means there is no rank yet, so the parameter is left off; position 0
        // is sent as "0".
        if (position >= 0) event.Parameter("sr_rank", std::to_string(position));
        event.Parameter("popup_name", popupName).Parameter("button_name", button);
        if (rewards == nullptr) return;
        event.Parameter("stars_received", state.starRaceProgress.score);
        AddRewardChanges(event, Peers(), *rewards);
    });
}

// --- The progress event

void ProgressEventAnalytics::AddSegments(Builder& event) const {
    auto* liveOps = Peers().liveOps.Find();
    if (liveOps == nullptr) return;
    const auto entity = liveOps->ProgressEvent().Entity();
    if (entity.IsEmpty()) return;
    const ProgressEventConfig& config = *entity.Model().config;
    event.Parameter("segment", config.GetSegmentId()).Parameter("gate_segment", config.GateSegmentId());
    // These values come from the player's saved state, so the sticky segment can differ from the
    // one in the current configuration. It is left off when nothing is stored.
    if (const LiveOpValues* sticky = Peers().state->GameState().GetKestrelRageLiveOpValues("ProgressEventConfig")) {
        event.Parameter("sticky_segment", sticky->segmentId);
    }
}

void ProgressEventAnalytics::Event(std::string_view name) {
    Send({name, "map", "progress_event"}, [&](Builder& event) { AddSegments(event); });
}

void ProgressEventAnalytics::PrizeGranted(const std::vector<Reward>& rewards) {
    Send({"prize_granted", "map", "progress_event"}, [&](Builder& event) {
        AddSegments(event);
        AddRewardChanges(event, Peers(), rewards);
    });
}

void ProgressEventAnalytics::SendLossScreenEvent(std::string_view name, std::string_view taskName, int progressValue) {
    Send({name, "gameplay", "progress_lose", taskName}, [&](Builder& event) { event.Value(progressValue); });
}

// --- Mass compensation

void MassCompensationAnalytics::SendOnShowDisplayEvent(bool isReward) {
    // Renewed before the send, so this display and the events after it share one id until the next
    // display replaces it.
    instanceId_ = NewInstanceId(Peers().process.Platform());
    Send("display", {}, {}, isReward ? "reward" : "");
}

void MassCompensationAnalytics::SendAddRewardEvent(RewardType type, int value) {
    // Builds its event directly, because Send below takes a single optional parameter and a reward
    // needs an item, a type and an amount.
    AnalyticsLittleHelper::Send({"received", "map", "mass_reward", {}, true}, [&](Builder& event) {
        // Before the first display there is no id, and the parameter is sent empty.
        event.Parameter("page_name", "mass_reward").Parameter("funnel_instance_id", instanceId_.value_or(""));
        if (auto* analytics = Peers().analytics.Find()) event.Parameter("item_id", analytics->Helper().GetItemId(type));
        event.Parameter("reward", EnumName(type)).Value(value);
    });
}

void MassCompensationAnalytics::Send(std::string_view name, std::string_view key, std::string_view value,
                                     std::string_view st3) {
    AnalyticsLittleHelper::Send({name, "map", "mass_reward", st3, true}, [&](Builder& event) {
        event.Parameter("page_name", "mass_reward").Parameter("funnel_instance_id", instanceId_.value_or(""));
        // An empty key means that the caller has no extra parameter, as in the display event.
        if (!key.empty()) event.Parameter(key, value);
    });
}

// --- The win streak

std::string WinStreakAnalytics::WhereFrom() const {
    const auto* controller = Peers().controller.Find();
    // The splash screen is checked first, so a popup during loading counts as "launch" whatever
    // sub-screen is current.
    if (controller != nullptr && controller->IsSplashScreenActive()) return "launch";
    auto* analytics = Peers().analytics.Find();
    return analytics != nullptr ? analytics->Helper().SubScreens().CurrentName() : "";
}

void WinStreakAnalytics::PopupOpened(std::string_view popupName) {
    // Opening a popup starts a new id. PopupClicks and PopupClosed reuse it, so they belong after
    // this call.
    instanceId_ = NewInstanceId(Peers().process.Platform());
    // Send receives a view of the temporary string from WhereFrom, which is gone after this
    // statement, so Send must not keep it.
    Send("displayed", WhereFrom(), "popup", popupName);
}

void WinStreakAnalytics::PopupClicks(std::string_view popupName, std::string_view button) {
    Send("clicked", WhereFrom(), "popup", popupName, button);
}

void WinStreakAnalytics::PopupClosed(std::string_view popupName) {
    Send("closed", WhereFrom(), "popup", popupName);
}

void WinStreakAnalytics::Send(std::string_view name, std::string_view st1, std::string_view st3,
                              std::string_view popupName, std::string_view button) {
    // The funnel id comes first, before the area.
    Log::Catch("Sending an analytics event", [&] {
        // Uses the shared builder directly, so nothing else may start an event on it between Init
        // and Send.
        Builder& event = SharedBuilder().Init(name, false);
        // A click or a close before the first opening has no id and sends no such parameter.
        if (instanceId_) event.Parameter("funnel_instance_id", *instanceId_);
        event.ST1(st1).ST2("streak").ST3(st3).Parameter("popup_name", popupName).Parameter("button_name", button);
        event.Send();
    });
}

// --- The remote configuration

KestrelRageAnalytics::KestrelRageAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder)
    : AnalyticsLittleHelper(peers, eventBuilder), lifetime_(peers.life) {
    // These two subscriptions form a chain: the finished update runs PrepareEvent, whose closing
    // Invoke runs SendLiveOpConfigs.
    peers.update->OnComplete().Subscribe(lifetime_, [this] { PrepareEvent(); });
    onCollectFeaturesConfigsComplete_.Subscribe(lifetime_, [this] { SendLiveOpConfigs(); });
}

void KestrelRageAnalytics::PrepareEvent() {
    const Settings& content = Peers().settings->Content();
    // Drops the names of an earlier update and also marks the table as present, so from here on
    // SendLiveOpEvent sends at once and no longer queues.
    features_.emplace();
    ForEachFeature([&]<class Value>(std::string_view name, Value Settings::* member, MemberFlags markers) {
        if ((markers & (kAlwaysActiveFeature | kMultipleResultsFeature)) == 0) return;
        const Value& value = content.*member;
        if (!value) return;
        std::vector<const KestrelBaseConfig*> configs;
        if constexpr (FeatureTraits<Value>::kIsList) {
            for (const auto& row : *value) {
                // Rows that are null or have no base configuration are skipped, so the list holds
                // only usable pointers in this branch.
                if (row != nullptr && BaseConfigOf(*row) != nullptr) configs.push_back(BaseConfigOf(*row));
            }
            if (configs.empty()) return;
        } else {
            // This pointer may be null, which is why both uses below check it.
            configs.push_back(BaseConfigOf(*value));
        }
        for (const KestrelBaseConfig* config : configs) {
            // try_emplace keeps the first name when two configurations share an identifier.
            if (config != nullptr) features_->try_emplace(config->identifier, name);
        }
        // Live-op features only register their names here; their events come through
        // SendLiveOpEvent, which brings its own segments. The return must therefore follow the
        // loop that fills features_.
        if ((markers & kLiveOpsFeature) != 0) return;
        // The list cannot be empty here: one branch returned in that case and the other added an
        // entry. For a list feature, only the first row's segments are reported.
        const KestrelBaseConfig* first = configs.front();
        SendUpdated(name, first != nullptr ? first->segmentIds : std::nullopt);
    });
    // Must follow the loop, because the waiting events look up their names in the finished table.
    onCollectFeaturesConfigsComplete_.Invoke();
}

void KestrelRageAnalytics::SendLiveOpConfigs() {
    const auto waiting = std::move(liveOpsEvents_);
    // A moved-from vector is valid but its content is unspecified, so clearing it makes sure that
    // nothing is sent twice.
    liveOpsEvents_.clear();
    for (const auto& [identifier, segmentIds] : waiting) SendLiveOpEvent(identifier, segmentIds);
}

void KestrelRageAnalytics::SendLiveOpEvent(std::int64_t featureIdentifier, const SegmentIds& segmentIds) {
    if (!features_) {
        // While waiting, each identifier is queued once and the first segments win: a second call
        // for identifier 7 is dropped, even with other segments.
        const bool waiting = std::any_of(liveOpsEvents_.begin(), liveOpsEvents_.end(),
                                         [&](const auto& entry) { return entry.first == featureIdentifier; });
        if (!waiting) liveOpsEvents_.emplace_back(featureIdentifier, segmentIds);
        return;
    }
    const auto name = features_->find(featureIdentifier);
    // An identifier that is not in the table still sends its event, with an empty feature name.
    SendUpdated(name != features_->end() ? std::string_view(name->second) : "", segmentIds);
}

// One event for each segment: none for an empty list, and one with segment 0 without a list.
void KestrelRageAnalytics::SendUpdated(std::string_view featureName, const SegmentIds& segmentIds) {
    const auto send = [&](std::int64_t segment) {
        Send({"updated", "config", EnumName(configChangeReason_), featureName}, [&](Builder& event) {
            event.Parameter("segment", segment);
            // Only the progress event has the skin parameter, which is true when not all of its
            // reskins are valid.
            if (featureName != "ProgressEvent") return;
            if (auto* liveOps = Peers().liveOps.Find()) {
                event.Parameter("default_pe_box_skin", !liveOps->ProgressEvent().HatsProvider().AllReskinsAreValid());
            }
        });
    };
    if (!segmentIds) return send(0);
    for (const std::int64_t segment : *segmentIds) send(segment);
}

void KestrelRageAnalytics::SendEventOnFeatureDeserializationFailed(std::string_view featureName) {
    Send({"other", "technical", featureName}, [](Builder& event) { event.Parameter("failed", ""); });
}

void KestrelRageAnalytics::SendEventOnProcessingKestrel() {
    const ZFramework& framework = Peers().process.Framework();
    // Goes around the shared builder to this one sink, so it checks first that the sink is ready.
    if (!framework.AnalyticsVDA().IsInitialized()) return;
    AnalyticsEvent event = AnalyticsEvent::Create("kr_configs_processed").value();
    const bool online = Peers().app->InternetReachable();
    framework.Analytics().LogEvent(event.ST1("launch").ST2(online ? "online" : "offline").Anonymize(), {kVdaSink});
}

// Reported once, at the next state: a handler left subscribed would report the one failure again at every later
// state, and pile up with the next failures.
void KestrelRageAnalytics::SendEventOnGameStateSet(std::string featureName) {
    auto until = std::make_shared<std::optional<Lifetime>>();
    // Derived from lifetime_, so the subscription also ends with this object if no further state
    // arrives.
    until->emplace(lifetime_);
    // The handler shares ownership of its own lifetime, which keeps it alive after this method
    // returns. The name is copied because the parameter is gone by the time the handler runs.
    Peers().state->OnGameStateSet().Subscribe(**until, [this, until, featureName] {
        SendEventOnFeatureDeserializationFailed(featureName);
        // Comes last because ending the subscription may destroy this handler together with its
        // captures.
        until->reset();
    });
}

}  // namespace Vantor
