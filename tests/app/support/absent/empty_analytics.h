/*
 * Swallows analytics calls, so that code under test can report freely without a real analytics
 * back end. The temporary-events class also plays the part of the four feature reporters that it
 * hands out, while the other classes each implement one interface. The classes hold no data, so
 * calls may come in whatever order and number, and one call cannot affect the next.
 */
#pragma once

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/analytics/contracts/startup_analytics.h"

// Stand-ins for the reports of the features that a test leaves out: they report nothing, and add nothing to the
// events of others.
namespace Vantor {

// The feature interfaces are private bases, so outside code reaches them through the getters and
// not by converting the object. Inside the class that conversion is allowed, which is why
// returning *this compiles.
class EmptyTempEventsAnalytics : public ITempEventsAnalytics,
                                 private IRewardRushAnalytics,
                                 private IExtendedRewardRushAnalytics,
                                 private ITropicalAdventureAnalytics,
                                 private IStarRaceAnalytics {
public:
    // The four getters return the same object, seen as a different base each time. The references
    // stay good for as long as this object lives.
    IRewardRushAnalytics& RewardRush() override { return *this; }
    IExtendedRewardRushAnalytics& RewardRushExtended() override { return *this; }
    ITropicalAdventureAnalytics& TropicalAdventure() override { return *this; }
    IStarRaceAnalytics& StarRace() override { return *this; }
    void Event(LiveOpsEvent, LiveOpsName) override {}
    // The builder is left as it came in, so an event being put together gains no parameters here.
    void AddTempEventsParams(IAgregateEventBuilder&) override {}

private:
    // One body overrides the function of this signature in every base that declares it, so a
    // report that features share is written once. The overload that also takes an int is a
    // separate function and needs its own body.
    void GrantPrize(const std::vector<Reward>&) override {}
    void GrantPrizeTutorial() override {}
    void IntroShown() override {}
    void GoButtonClicked() override {}
    void ChestClicked() override {}
    void InformationButtonClicked() override {}
    void BackButtonClicked() override {}
    void RulesDisplayed() override {}
    void TapToContinueClicked() override {}
    void HowToPlayXButtonClicked() override {}
    void TapOnTheChestTutorialDisplayed() override {}
    void TutorialEventTimeout() override {}
    void GrantPrize(const std::vector<Reward>&, int) override {}
    void FuelBought(int, int) override {}
    void Unlocked() override {}
    void Qualified() override {}
    void PopupOpened(std::string_view) override {}
    void PopupOkClicked(std::string_view) override {}
    void PopupCloseClicked(std::string_view) override {}
    void PopupClosed(std::string_view) override {}
    void NameSelected() override {}
    void GameFinished(const std::vector<Reward>&) override {}
};

class EmptyProgressEventAnalytics : public IProgressEventAnalytics {
public:
    void Event(std::string_view) override {}
    void PrizeGranted(const std::vector<Reward>&) override {}
    void SendLossScreenEvent(std::string_view, std::string_view, int) override {}
};

class EmptyMassCompensationAnalytics : public IMassCompensationAnalytics {
public:
    void SendOnShowDisplayEvent(bool) override {}
    void SendCloseEvent() override {}
    void SendCtaPerformedEvent() override {}
    void SendFailedEvent() override {}
    void SendNotInitializedEvent() override {}
    void SendAddRewardEvent(RewardType, int) override {}
};

class EmptyWinStreakAnalytics : public IWinStreakAnalytics {
public:
    void StreakStarted() override {}
    void StreakEnded() override {}
    void BoosterUsed(std::string_view) override {}
    void PopupOpened(std::string_view) override {}
    void PopupClicks(std::string_view, std::string_view) override {}
    void PopupClosed(std::string_view) override {}
};

class EmptyKestrelRageAnalytics : public IKestrelRageAnalytics {
public:
    // The reason is not kept, so it cannot show up in the calls that follow.
    void SetConfigChangeReason(ConfigChangeReason) override {}
    void SendEventOnProcessingKestrel() override {}
    void SendEventOnGameStateSet(std::string) override {}
    void SendLiveOpEvent(std::int64_t, const std::optional<std::vector<std::int64_t>>&) override {}
};

}  // namespace Vantor
