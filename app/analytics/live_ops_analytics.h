/*
 * Turns what players do in timed events, mass compensation, win streaks and remote features into
 * analytics events. Each class implements a contract and inherits AnalyticsLittleHelper privately,
 * so callers see the contract but not the helper's building and sending methods. The short
 * handlers hand fixed strings to a private Send or Popup of their own class, which keeps the
 * segment layout in one place per class. TempEventsAnalytics owns four of these reporters and
 * gives them out by reference. KestrelRageAnalytics depends on call order, because it keeps
 * reports back until features have been collected.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/analytics/contracts/startup_analytics.h"

namespace Vantor {

class RewardRushAnalytics final : public IRewardRushAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    // Takes the whole list because one grant can hold several rewards. The tutorial's grant below
    // has no list and sends fixed segments instead.
    void GrantPrize(const std::vector<Reward>& rewards) override;
    // Calls Send directly because Popup would fix the segments to "map", "ftux" and "popup", while
    // this event belongs to "gameplay" and has no parameter.
    void GrantPrizeTutorial() override { Send("prize_granted", "gameplay", "temporary_event", "ftux"); }
    void IntroShown() override { Popup("displayed", "popup_name", "Welcome"); }
    void GoButtonClicked() override { Popup("clicked", "button_name", "go"); }
    void ChestClicked() override { Popup("clicked", "button_name", "chest"); }
    void InformationButtonClicked() override { Popup("clicked", "button_name", "i"); }
    void BackButtonClicked() override { Popup("clicked", "button_name", "back"); }
    void RulesDisplayed() override { Popup("displayed", "popup_name", "rules"); }
    void TapToContinueClicked() override { Popup("clicked", "button_name", "continue"); }
    void HowToPlayXButtonClicked() override { Popup("clicked", "button_name", "X"); }
    void TapOnTheChestTutorialDisplayed() override { Popup("displayed", "popup_name", "ftux_rewards"); }
    // Has the same segments as GrantPrizeTutorial except for the first: the timeout is reported
    // from "map", the prize from "gameplay".
    void TutorialEventTimeout() override { Send("timeout", "map", "temporary_event", "ftux"); }

private:
    // All four arguments have the same type, so swapped segments still compile and would silently
    // file the event in the wrong place. Keep to the order name, st1, st2, st3.
    void Send(std::string_view name, std::string_view st1, std::string_view st2, std::string_view st3);
    /// The tutorial's popups: "map", "ftux", "popup", and one parameter.
    void Popup(std::string_view name, std::string_view key, std::string_view value);
};

class ExtendedRewardRushAnalytics final : public IExtendedRewardRushAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    // The stage comes in with each call and is not remembered here, so the caller must pass the
    // stage that the rewards belong to.
    void GrantPrize(const std::vector<Reward>& rewards, int stage) override;
};

class TropicalAdventureAnalytics final : public ITropicalAdventureAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    // Both arguments are plain ints, so the compiler will not notice a swap: the cost comes first,
    // the refilled amount second.
    void FuelBought(int cost, int refilled) override;
    void GrantPrize(const std::vector<Reward>& rewards, int level) override;
};

/// Every event names the player's league and, once known, rank.
class StarRaceAnalytics final : public IStarRaceAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void Unlocked() override { Send("unlocked"); }
    void Qualified() override { Send("qualified"); }
    void PopupOpened(std::string_view popupName) override { Send("displayed", popupName); }
    void PopupOkClicked(std::string_view popupName) override { Send("clicked", popupName, "ok"); }
    // Reports the press on the close button, as "clicked" with button "close". PopupClosed below
    // sends a separate "closed" event without a button, so the two are not interchangeable.
    void PopupCloseClicked(std::string_view popupName) override { Send("clicked", popupName, "close"); }
    void PopupClosed(std::string_view popupName) override { Send("closed", popupName); }
    void NameSelected() override { Send("name_selected"); }
    void GameFinished(const std::vector<Reward>& rewards) override;

private:
    // The defaults let one method serve each shape of event: Unlocked() passes a name alone,
    // PopupOpened adds the popup, and the click handlers add a button. The rewards are a pointer
    // so that null can mean "no prize in this event", which an empty list could not tell apart
    // from a prize without contents.
    void Send(std::string_view name, std::string_view popupName = {}, std::string_view button = {},
              const std::vector<Reward>* rewards = nullptr);
};

/// The events played level by level and the star race, and the level events' share of every event's default
/// parameters.
class TempEventsAnalytics final : public ITempEventsAnalytics, private AnalyticsLittleHelper {
public:
    // Hands the same peers and event builder to the base and to all four reporters. The
    // initialisers follow the order in which the fields are declared, which is the order C++
    // constructs them in whatever is written here.
    TempEventsAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder)
        : AnalyticsLittleHelper(peers, eventBuilder),
          rewardRushExtended_(peers, eventBuilder),
          rewardRush_(peers, eventBuilder),
          tropicalAdventure_(peers, eventBuilder),
          starRace_(peers, eventBuilder) {}

    // This getter and the three after it return references to members, so a caller must not keep
    // one beyond the life of this object.
    IRewardRushAnalytics& RewardRush() override { return rewardRush_; }
    IExtendedRewardRushAnalytics& RewardRushExtended() override { return rewardRushExtended_; }
    ITropicalAdventureAnalytics& TropicalAdventure() override { return tropicalAdventure_; }
    IStarRaceAnalytics& StarRace() override { return starRace_; }

    void Event(LiveOpsEvent name, LiveOpsName liveOpName) override;
    /// For each running event: its model id and level, under the prefix "err", "rr" or "ta".
    void AddTempEventsParams(IAgregateEventBuilder& builder) override;

private:
    ExtendedRewardRushAnalytics rewardRushExtended_;
    RewardRushAnalytics rewardRush_;
    TropicalAdventureAnalytics tropicalAdventure_;
    StarRaceAnalytics starRace_;
};

/// Each event names the running configuration's segments.
class ProgressEventAnalytics final : public IProgressEventAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void Event(std::string_view name) override;
    void PrizeGranted(const std::vector<Reward>& rewards) override;
    void SendLossScreenEvent(std::string_view name, std::string_view taskName, int progressValue) override;

private:
    // Adds to an event that is already being built and sends nothing itself, so it has to run
    // before that event goes out.
    void AddSegments(Builder& event) const;
};

class MassCompensationAnalytics final : public IMassCompensationAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void SendOnShowDisplayEvent(bool isReward) override;
    void SendCloseEvent() override { Send("close"); }
    // The only handler written out here that passes a key and value; the close, failed and
    // not-initialized events pass a name alone.
    void SendCtaPerformedEvent() override { Send("click", "button_name", "cta"); }
    void SendFailedEvent() override { Send("failed"); }
    void SendNotInitializedEvent() override { Send("not_initialized"); }
    void SendAddRewardEvent(RewardType type, int value) override;

private:
    // The key and value belong together, so pass both or neither. The st3 segment comes last, and
    // a call that needs it without a parameter has to pass two empty strings first.
    void Send(std::string_view name, std::string_view key = {}, std::string_view value = {}, std::string_view st3 = {});

    // Empty after construction, so code that reads it has to cope with there being no id yet.
    std::optional<std::string> instanceId_;
};

class WinStreakAnalytics final : public IWinStreakAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    // WhereFrom returns a temporary string that Send sees through a view. The temporary lasts
    // until Send returns, so Send must copy the text if it needs it for longer.
    void StreakStarted() override { Send("started", WhereFrom(), {}, {}); }
    void StreakEnded() override { Send("finished", WhereFrom(), {}, {}); }
    // The booster's name goes into st3, and the empty last argument stands for the popup name.
    void BoosterUsed(std::string_view boosterName) override { Send("use", "gameplay", boosterName, {}); }
    void PopupOpened(std::string_view popupName) override;
    void PopupClicks(std::string_view popupName, std::string_view button) override;
    void PopupClosed(std::string_view popupName) override;

private:
    /// "launch" behind the splash screen, else the sub-screen on show.
    std::string WhereFrom() const;
    // There is no st2 argument, so the second string after the name is st3. The popup name has no
    // default, which makes each caller say whether a popup is involved; the streak events pass an
    // empty one.
    void Send(std::string_view name, std::string_view st1, std::string_view st3, std::string_view popupName,
              std::string_view button = {});

    std::optional<std::string> instanceId_;
};

/// Which remote features the player received, for which segments, and why they were fetched. A live op's feature
/// is reported when the live op runs it; reports that come before the first collection wait for it.
class KestrelRageAnalytics final : public IKestrelRageAnalytics, private AnalyticsLittleHelper {
public:
    KestrelRageAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder);

    // Only stores the reason and sends nothing, so set it before the call whose events should
    // carry it. A later call replaces the earlier reason.
    void SetConfigChangeReason(ConfigChangeReason changeReason) override { configChangeReason_ = changeReason; }
    // An absent segment list and an empty one are different inputs, which is why the optional is
    // kept along with the identifier while a report waits.
    void SendLiveOpEvent(std::int64_t featureIdentifier,
                         const std::optional<std::vector<std::int64_t>>& segmentIds) override;
    void SendEventOnProcessingKestrel() override;
    // Takes the name by value, so the method has its own copy that can outlast the caller's
    // string.
    void SendEventOnGameStateSet(std::string featureName) override;

private:
    using SegmentIds = std::optional<std::vector<std::int64_t>>;

    void PrepareEvent();
    void SendLiveOpConfigs();
    void SendEventOnFeatureDeserializationFailed(std::string_view featureName);
    void SendUpdated(std::string_view featureName, const SegmentIds& segmentIds);

    // A vector of pairs, not a map, so the same feature identifier can wait here more than once.
    std::vector<std::pair<std::int64_t, SegmentIds>> liveOpsEvents_;  ///< in the order they came
    // A collection that finds no features leaves an empty map, which is not the same as no map at
    // all. Test the optional, not the map's size, to learn whether a collection has taken place.
    std::optional<std::map<std::int64_t, std::string>> features_;     ///< none before the first collection
    // Holds until SetConfigChangeReason is called, so a fetch without a stated reason counts as
    // one made at app launch.
    ConfigChangeReason configChangeReason_ = ConfigChangeReason::AppLaunch;
    Vantor::Event<> onCollectFeaturesConfigsComplete_;
    // Declared last and therefore destroyed first, while the fields above still exist.
    Lifetime lifetime_;
};

}  // namespace Vantor
