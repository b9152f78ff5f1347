#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/contracts/service_slots.h"
#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_reward_rush_tutorial_service.h"

namespace Vantor {

class IGameStateService;
class ILiveOpsService;
class IPlayerPrefsService;
class ISettingsService;
class ITempEventsAnalytics;
class IUnlockService;
class IUpdateService;

/// How long the tutorial's reward rush runs, from the moment it was started on this device.
struct TutorialDuration {
    std::int64_t duration = 0;   ///< milliseconds
    std::int64_t startDate = 0;  ///< of the app clock
    std::int64_t endDate = 0;    ///< written for readers; the other two decide

    std::int64_t EndDate() const { return startDate + duration; }

    static void Members(auto& member) {
        member("Duration", &TutorialDuration::duration);
        member("StartDate", &TutorialDuration::startDate);
        member("EndDate", &TutorialDuration::endDate);
    }
};

/// Builds the tutorial's occurrence into the content settings: its model among the reward rushes, and a calendar row
/// from the start on this device. Each build replaces the copies that it added before.
class RewardRushTutorialCreator {
public:
    struct Peers {
        const TimeService& time;
        ISettingsService& settings;
        IPlayerPrefsService& prefs;
    };

    explicit RewardRushTutorialCreator(Peers peers) : peers_(std::move(peers)) {}

    /// The stored window, or a new one from now.
    TutorialDuration Duration() const;
    bool IsTimeOver() const;

    /// False when it was started before. Otherwise stores the window and schedules it.
    bool TryStartEvent();
    /// The tutorial's model, scheduled; empty without a configuration.
    std::vector<std::shared_ptr<RewardRushModel>> CreateRewardRushTutorial();

private:
    void AddCalendarRow(const TutorialDuration& duration);

    Peers peers_;
    std::shared_ptr<EventCalendar> tutorialEventCalendar_;
    std::shared_ptr<RewardRushModel> tutorialModel_;
};

/// Decides who meets the reward rush first as a tutorial event, when that event starts and ends, and so what the
/// board events may offer meanwhile. It settles once, at the first game state, whether this player gets it.
class RewardRushTutorialService final : public IRewardRushTutorialService {
public:
    static constexpr std::string_view kEventStarted = "reward_rush_tutorial_started";
    static constexpr std::string_view kEventEnded = "reward_rush_tutorial_ended";
    static constexpr std::string_view kEventDuration = "reward_rush_tutorial_duration";

    struct Peers {
        IUpdateService& update;
        IGameStateService& state;
        ISettingsService& settings;
        IPlayerPrefsService& prefs;
        const TimeService& time;
        IUnlockService& unlocks;
        Late<ILiveOpsService> liveOps;
        /// Absent from a container without analytics.
        Late<ITempEventsAnalytics> analytics;
    };

    RewardRushTutorialService(LifetimeRef lifetime, Peers peers);

    bool IsInitialized() const override { return isInitialized_; }
    bool ShouldBlockRewardRushes() override;
    void ActivateTutorialEvent() override;
    std::vector<std::shared_ptr<RewardRushModel>> PrepareTutorial() override;

    Event<>& OnInitialized() override { return onInitialized_; }
    Event<>& OnEventStarted() override { return onEventStarted_; }
    Event<>& OnEventEnded() override { return onEventEnded_; }

private:
    /// Null when the content has none.
    const RewardRushTutorialConfig* Config() const;
    bool Pref(std::string_view key) const;
    void SetPref(std::string_view key, bool value);

    void Initialize();
    bool ShouldUserHaveTutorial() const;
    bool IsEventEnded();
    bool IsTutorialOccurrence(int modelId) const;
    void OnProgressChanged();
    void EndEvent();
    void SetRewardRushAsUnlockedIfShould();

    Peers peers_;
    RewardRushTutorialCreator rewardRushCreator_;
    bool shouldUserHaveTutorial_ = false;
    bool isInitialized_ = false;
    Event<> onInitialized_;
    Event<> onEventStarted_;
    Event<> onEventEnded_;
    std::optional<Lifetime> waitingForState_;
    std::optional<Lifetime> followingEvent_;  ///< from the first state until the tutorial event ends
    Lifetime lifetime_;
};

}  // namespace Vantor
