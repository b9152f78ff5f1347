#pragma once

#include <string_view>
#include <vector>

#include "app/common/contracts/event_analytics.h"
#include "app/common/contracts/primitives.h"
#include "app/common/model/content/reward.h"
#include "shared/enum_names.h"

namespace Vantor {

class IAgregateEventBuilder;

CARPOOL_ENUM(LiveOpsEvent, open, play_event, close, close_intro, auto_open);
CARPOOL_ENUM(LiveOpsName, tropical_adventure, reward_rush, extended_reward_rush);

/// The reward rush, and the tutorial that introduces it ("ftux").
class IRewardRushAnalytics {
public:
    virtual ~IRewardRushAnalytics() = default;

    virtual void GrantPrize(const std::vector<Reward>& rewards) = 0;
    virtual void GrantPrizeTutorial() = 0;
    virtual void IntroShown() = 0;
    virtual void GoButtonClicked() = 0;
    virtual void ChestClicked() = 0;
    virtual void InformationButtonClicked() = 0;
    virtual void BackButtonClicked() = 0;
    virtual void RulesDisplayed() = 0;
    virtual void TapToContinueClicked() = 0;
    virtual void HowToPlayXButtonClicked() = 0;
    virtual void TapOnTheChestTutorialDisplayed() = 0;
    virtual void TutorialEventTimeout() = 0;
};

class IExtendedRewardRushAnalytics {
public:
    virtual ~IExtendedRewardRushAnalytics() = default;

    /// `stage` counts from 0.
    virtual void GrantPrize(const std::vector<Reward>& rewards, int stage) = 0;
};

class ITropicalAdventureAnalytics {
public:
    virtual ~ITropicalAdventureAnalytics() = default;

    virtual void FuelBought(int cost, int refilled) = 0;
    /// `level` is the won level that ends the stage, counted from 1.
    virtual void GrantPrize(const std::vector<Reward>& rewards, int level) = 0;
};

/// The star race's popups are "set_name_popup", "qualification_popup", "leaderboard_popup" and "results_popup".
class IStarRaceAnalytics {
public:
    virtual ~IStarRaceAnalytics() = default;

    virtual void Unlocked() = 0;
    virtual void Qualified() = 0;
    virtual void PopupOpened(std::string_view popupName) = 0;
    virtual void PopupOkClicked(std::string_view popupName) = 0;
    virtual void PopupCloseClicked(std::string_view popupName) = 0;
    virtual void PopupClosed(std::string_view popupName) = 0;
    virtual void NameSelected() = 0;
    /// Reports the rewards as items first.
    virtual void GameFinished(const std::vector<Reward>& rewards) = 0;
};

class ITempEventsAnalytics : public IEventAnalytics {
public:
    virtual ~ITempEventsAnalytics() = default;

    virtual IRewardRushAnalytics& RewardRush() = 0;
    virtual IExtendedRewardRushAnalytics& RewardRushExtended() = 0;
    virtual ITropicalAdventureAnalytics& TropicalAdventure() = 0;
    virtual IStarRaceAnalytics& StarRace() = 0;
    virtual void Event(LiveOpsEvent name, LiveOpsName liveOpName) = 0;
    /// The running events' share of the default parameters.
    virtual void AddTempEventsParams(IAgregateEventBuilder& builder) = 0;
};

/// A popup's displayed, clicked and closed events share one funnel id, made when it is displayed.
class IWinStreakAnalytics : public IEventAnalytics {
public:
    virtual ~IWinStreakAnalytics() = default;

    virtual void StreakStarted() = 0;
    virtual void StreakEnded() = 0;

    virtual void BoosterUsed(std::string_view boosterName) = 0;
    virtual void PopupOpened(std::string_view popupName) = 0;
    virtual void PopupClicks(std::string_view popupName, std::string_view button) = 0;
    virtual void PopupClosed(std::string_view popupName) = 0;
};

class IProgressEventAnalytics : public IEventAnalytics {
public:
    virtual ~IProgressEventAnalytics() = default;

    /// "icon_click", "open", "play_event".
    virtual void Event(std::string_view name) = 0;
    virtual void PrizeGranted(const std::vector<Reward>& rewards) = 0;
    /// The loss confirmation: "open", "close" or "retry", with the task and the progress that a loss would cost.
    virtual void SendLossScreenEvent(std::string_view name, std::string_view taskName, int progressValue) = 0;
};

/// A popup's events share one funnel id, made when it is displayed.
class IMassCompensationAnalytics : public IEventAnalytics {
public:
    virtual ~IMassCompensationAnalytics() = default;

    virtual void SendOnShowDisplayEvent(bool isReward) = 0;
    virtual void SendCloseEvent() = 0;
    virtual void SendCtaPerformedEvent() = 0;
    /// An acknowledgement that the server refused, or that went out before the messaging was ready.
    virtual void SendFailedEvent() = 0;
    virtual void SendNotInitializedEvent() = 0;
    virtual void SendAddRewardEvent(RewardType type, int value) = 0;
};

}  // namespace Vantor
